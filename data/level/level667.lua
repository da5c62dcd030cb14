-- Level 68: the burning wood: put out the spreading fire and bring the shelter's six animals home, the
-- two in the clearing by helicopter.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 140
start_wood = 20
start_money = 250
start_gas = 80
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
-- The fire spreads every 15 s from tree to tree; it reaches no one.
ProcessFireDiffusion(15, false, false)
AddGroundAlarmOnStart("fire1")
AddGroundAlarmOnStart("fire2")
AddTask("TaskAnimal", 6)
AddTask("TaskStewAllFires", 0)
