-- Level 53: the frozen pass: two crews by their bonfires in the snow, and nights that come early.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 100
start_wood = 80
start_money = 160
start_gas = 40
start_bone = 0
max_time = 45
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = false
DerrickGranted = true
DogFoodGranted = false
ambient_music = "music1"
start_weather = "snow"
ShowLevelGUI = true
SetNightParams(20, 30)
AddTask("TaskPeople", 8)
AddTask("TaskGas", 120)
AddTask("TaskWood", 100)
