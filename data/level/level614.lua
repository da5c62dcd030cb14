-- Level 15: the village burns: build the fire station and save the houses.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 0
start_money = 320
start_gas = 0
start_bone = 0
max_time = 120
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
-- The fire spreads every 22 s among the houses and the tree, and is deadly.
ProcessFireDiffusion(22, true, true)
AddGroundAlarmOnStart("fire_house")
AddTask("TaskHouse", 3)
AddTask("TaskStewAllFires", 0)
