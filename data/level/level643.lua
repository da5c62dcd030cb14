-- Level 44: the fire on the hill farm: put the fire out, cure the sick before the cure timer runs out
-- and bring in food by plane.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 90
start_wood = 0
start_money = 800
start_gas = 200
start_bone = 0
max_time = 75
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
ProcessFireDiffusion(18, false, false)
AddGroundAlarmOnStart("fire1")
AddTask("TaskPeople", 7)
AddTask("TaskStewAllFires", 0)
AddTask("TaskFood", 100)
