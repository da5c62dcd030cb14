-- Level 46: the freight train: build the station and clear the track for the timber.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 60
start_money = 100
start_gas = 0
start_bone = 0
max_time = 100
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
AddTask("TaskTrainFreeWay", 1)
AddTask("TaskWood", 140)
