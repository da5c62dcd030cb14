-- Level 22: a flood and a swarm of bees cut the roads in the rain; a water pump and a generator clear them.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 10
start_money = 0
start_gas = 30
start_bone = 0
max_time = 80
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
AddTask("TaskWood", 80)
AddTask("TaskFood", 80)
