-- Level 51: the raiders' hollow: drive the marauders off the roads and out of the village.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 80
start_wood = 60
start_money = 300
start_gas = 0
start_bone = 0
max_time = 60
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = true
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskMarauder", 5)
AddTask("TaskMoney", 350)
