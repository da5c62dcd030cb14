-- Level 19: the medicine race: keep the sick alive with medicine drops while the crew clears the
-- winding road for the medic.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 100
start_wood = 20
start_money = 400
start_gas = 400
start_bone = 0
max_time = 95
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
AddTask("TaskPeople", 7)
