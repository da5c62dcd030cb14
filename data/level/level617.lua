-- Level 18: the evacuation through the burning wood: put out the fires, fetch the fuel behind them
-- and send the village away by train.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 0
start_money = 400
start_gas = 10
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
AddTask("TaskEvacuatePeopleOnTrain", 18)
AddTask("TaskStewAllFires", 0)
