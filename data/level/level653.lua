-- Level 54: fire in the cutting: the station, the supply plane and the fire by the line.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 140
start_wood = 60
start_money = 100
start_gas = 100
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
-- The fire spreads every 18 s among the trees by the line; it reaches no one.
ProcessFireDiffusion(18, false, false)
AddGroundAlarmOnStart("fire1")
AddTask("TaskTrainFreeWay", 1)
AddTask("TaskStewAllFires", 0)
AddTask("TaskFood", 200)
