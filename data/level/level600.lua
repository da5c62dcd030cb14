-- Level 1: clear the fallen tree with the food the level starts with, then fetch the wood.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 10
start_wood = 0
start_money = 0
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
AddTask("TaskWood", 40)
-- The tutorial: the tree, then the wood; each hint points at its object and ends on its order.
TrainingNodeName("tree", "", "IsTargetMarked", "hint600_tree", "B", "", false, 0)
TrainingNodeName("wood", "IsObjectAvailable", "IsTargetMarked", "hint600_wood", "B", "", false, 0)
