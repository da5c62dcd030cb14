-- Level 61: the storm over the harbour: put out the warehouse the lightning set alight, fly the two
-- off the drowned island and sail out for the three sailors, in the rain.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 20
start_money = 200
start_gas = 160
start_bone = 0
max_time = 55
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
ProcessFireDiffusion(20, true, false)
AddGroundAlarmOnStart("fire_house")
AddTask("TaskPeople", 10)
AddTask("TaskStewAllFires", 0)
AddTask("TaskHouse", 3)
