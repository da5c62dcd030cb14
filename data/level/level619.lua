-- Level 20: the night of falling stars: close the leaking tap, put out the gas fire and the trees the
-- falling stars set alight, and cut the wood.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 240
start_wood = 0
start_money = 300
start_gas = 0
start_bone = 0
max_time = 125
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
AddGroundAlarmOnStart("tap1")
AddTask("TaskWood", 300)
AddTask("TaskStewAllFires", 0)
