-- Level 58: the drowned valley: drain the roads, put up the seaport and ferry the island's people
-- and the boatman ashore.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 40
start_money = 0
start_gas = 180
start_bone = 0
max_time = 85
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = false
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = "rain"
ShowLevelGUI = true
AddTask("TaskPeople", 8)
AddTask("TaskWood", 150)
