-- Level 48: the timber train in the burning forest: put the fires out, build the station and clear
-- the track for the timber.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 20
start_money = 500
start_gas = 0
start_bone = 0
max_time = 65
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
ProcessFireDiffusion(15, false, false)
AddGroundAlarmOnStart("fire1")
AddGroundAlarmOnStart("fire2")
AddTask("TaskStewAllFires", 0)
AddTask("TaskTrainFreeWay", 1)
AddTask("TaskWood", 160)
