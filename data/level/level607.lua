-- Level 8: upgrade the sawmill that stands, build a burger bar and a house and gather what they make.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 100
start_wood = 180
start_money = 60
start_gas = 0
start_bone = 0
max_time = 180
BuildMaxUp = 1
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = true
MoneyHouseGranted = true
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskWood", 200)
AddTask("TaskFood", 140)
AddTask("TaskMoney", 100)
-- The tutorial: the sawmill that stands, then the upgrade button of its menu (the hint waits for the
-- wood the upgrade costs and ends on its order); then the wood the sawmill makes.
TrainingNodeName("upgrade", "IsUpgradeStarted607", "IsUpgradeFinished607", "hint607_upgrade", "B", "", false, 0)
TrainingNodeName("sawwood", "IsObjectAvailable", "IsTargetMarked", "hint607_wood", "B", "", false, 0)
