-- Level 63: the gorge crossing: the crane raises the big bridge, then the workers put up the garage,
-- close the mine's taps and the off-road vehicles bring the timber in through the mud.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 100
start_wood = 80
start_money = 60
start_gas = 0
start_bone = 0
max_time = 90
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
AddTask("TaskStopOil", 2)
AddTask("TaskWood", 160)
