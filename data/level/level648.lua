-- Level 49: the fuel comes by air: clear the east way, call the supply plane for the gas, and the
-- train takes the people of the hill village away from the halt.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 150
start_wood = 0
start_money = 400
start_gas = 0
start_bone = 0
max_time = 140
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
AddTask("TaskEvacuatePeopleOnTrain", 25)
AddTask("TaskStewAllFires", 0)
