-- Level 27: mend the roads between the shocks of the aftershocks, in the rain.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 120
start_wood = 140
start_money = 0
start_gas = 0
start_bone = 0
max_time = 100
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = true
MoneyHouseGranted = true
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = "rain"
ShowLevelGUI = true
AddTask("TaskMoney", 150)
AddTask("TaskFood", 120)
