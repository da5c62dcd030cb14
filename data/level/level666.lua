-- Level 67: freight through the fire: the goods train brings the crew's gold through the burning
-- pinewood, once the station by the line is built and the track is clear.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 120
start_wood = 60
start_money = 300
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
-- The fire spreads every 10 s through the wood, to the buildings too, and kills whom it reaches.
ProcessFireDiffusion(10, true, true)
AddGroundAlarmOnStart("fire1")
AddTask("TaskTrainFreeWay", 1)
AddTask("TaskStewAllFires", 0)
AddTask("TaskMoney", 150)
