-- The settings of the objects level (objects_level.txt): buildings may stand up to level 2 and be
-- destroyed, every building kind is granted. Every setting is given: the globals stay in the one Lua
-- state, and a level played before this one may have set them otherwise.
start_food = 0
start_wood = 0
start_money = 0
start_gas = 0
start_bone = 0
max_time = 450
BuildMaxUp = 2
BuildDestroyEnabled = true
SawmillGranted = true
BurgerGranted = true
MoneyHouseGranted = true
DerrickGranted = true
DogFoodGranted = true
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
