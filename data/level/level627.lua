-- Level 28: meteor showers strike the roads every 45 s; gather wood and food and clear the stones.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 80
start_wood = 20
start_money = 100
start_gas = 0
start_bone = 0
max_time = 130
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = true
BurgerGranted = true
MoneyHouseGranted = false
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskWood", 200)
AddTask("TaskFood", 120)
