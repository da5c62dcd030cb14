-- Level 13: the first fire: put it out before it takes the wood, then cut the wood.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 70
start_wood = 0
start_money = 400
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
-- The fire spreads every 20 s among the trees; it reaches no one yet.
ProcessFireDiffusion(20, false, false)
AddGroundAlarmOnStart("fire1")
AddTask("TaskStewAllFires", 0)
AddTask("TaskWood", 80)
