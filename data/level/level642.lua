-- Level 43: the medicine run: clear the road for the medic and keep the sick alive with drops.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 40
start_money = 400
start_gas = 300
start_bone = 0
max_time = 60
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = false
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskPeople", 6)
