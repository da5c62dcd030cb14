-- Level 60: the wood on fire by the line: put out the burning trees, fetch the gas behind them, and
-- the train takes the people of the hamlet away from the halt.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 80
start_wood = 0
start_money = 300
start_gas = 0
start_bone = 0
max_time = 75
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
AddGroundAlarmOnStart("fire1")
AddTask("TaskEvacuatePeopleOnTrain", 20)
AddTask("TaskStewAllFires", 0)
AddTask("TaskWood", 60)
