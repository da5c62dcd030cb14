-- Level 24: fire in the hills: the deadly fire creeps through the wood towards three hikers whom the
-- helicopters fly out while the firefighters hold it.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 50
start_money = 500
start_gas = 200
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
AddGroundAlarmOnStart("fire2")
AddGroundAlarmOnStart("fire3")
AddTask("TaskPeople", 7)
AddTask("TaskStewAllFires", 0)
