-- Level 40: the gasworks over the river: the crane raises the bridge, the workers close the taps.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 0
start_money = 100
start_gas = 0
start_bone = 0
max_time = 45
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
AddTask("TaskStopOil", 2)
AddTask("TaskMoney", 120)
