-- Level 12: close the leaking taps so that the medic reaches the sick beyond the fumes.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 50
start_wood = 0
start_money = 260
start_gas = 0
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
start_weather = ""
ShowLevelGUI = true
-- The first tap glows at the start.
AddGroundAlarmOnStart("tap1")
AddTask("TaskStopOil", 2)
AddTask("TaskPeople", 6)
