-- Level 3: build a sawmill on the empty place and gather its wood.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 10
start_wood = 40
start_money = 0
start_gas = 0
start_bone = 0
max_time = 90
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = true
BurgerGranted = false
MoneyHouseGranted = false
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskWood", 100)
-- The tutorial: the place, then the sawmill's button in its menu, then the wood the sawmill makes.
TrainingNodeName("builds", "", "IsHouseFinished602", "hint602_build", "B", "", false, 0)
TrainingNodeName("sawwood", "IsObjectAvailable", "IsTargetMarked", "hint602_wood", "B", "", false, 0)
