-- Level 38: the leaking pipeline: close the taps west to east, and each one clears its gas cloud.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 50
start_wood = 0
start_money = 0
start_gas = 0
start_bone = 0
max_time = 40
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
AddTask("TaskStopOil", 3)
AddTask("TaskWood", 160)
