-- Level 66: the raiders' night: marauders and snakes hold the snowy village by night while the two
-- cut-off camps' bonfires die down.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 120
start_wood = 60
start_money = 120
start_gas = 0
start_bone = 120
max_time = 50
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = false
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = "snow"
ShowLevelGUI = true
SetNightParams(15, 30)
AddTask("TaskMarauder", 5)
AddTask("TaskSnake", 2)
AddTask("TaskPeople", 10)
