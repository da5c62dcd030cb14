-- Level 37: the night crossing: build the crane's yard, raise the big bridge, fetch the goods beyond.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 80
start_wood = 100
start_money = 100
start_gas = 0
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
start_weather = ""
ShowLevelGUI = true
SetNightParams(20, 25)
AddTask("TaskFood", 200)
AddTask("TaskMoney", 80)
