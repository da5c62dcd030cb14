-- Level 39: the quarry tracks: the off-road vehicle brings the heavy loads home for fuel.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 0
start_money = 0
start_gas = 120
start_bone = 0
max_time = 60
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
AddTask("TaskWood", 160)
AddTask("TaskMoney", 80)
