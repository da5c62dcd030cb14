-- Level 59: the fever on the ridge: clear the ridge road for the medic and keep the sick alive with
-- drops; the cure timer gives them 32 s at a time.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 80
start_wood = 40
start_money = 400
start_gas = 200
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
AddTask("TaskPeople", 9)
AddTask("TaskWood", 60)
