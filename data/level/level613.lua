-- Level 14: fire near the camp: cure the campers before the fire reaches them.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 0
start_money = 420
start_gas = 0
start_bone = 0
max_time = 100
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
-- The fires spread every 18 s among the trees, and fire that reaches someone loses the level.
ProcessFireDiffusion(18, false, true)
AddGroundAlarmOnStart("fire1")
AddGroundAlarmOnStart("fire2")
-- The crew of four counts with the two campers once they are cured.
AddTask("TaskPeople", 6)
AddTask("TaskStewAllFires", 0)
