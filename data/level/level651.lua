-- Level 52: snakes in the reeds: the rescue dog clears the roads for the medic.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 80
start_wood = 60
start_money = 300
start_gas = 0
start_bone = 200
max_time = 50
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = false
DerrickGranted = false
DogFoodGranted = true
ambient_music = "music1"
start_weather = "rain"
ShowLevelGUI = true
AddTask("TaskSnake", 3)
AddTask("TaskPeople", 7)
AddTask("TaskBone", 80)
