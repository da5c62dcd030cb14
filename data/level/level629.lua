-- Level 30: by night the crew goes only where a lantern fire lights the way.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 90
start_wood = 40
start_money = 30
start_gas = 0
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
SetNightParams(25, 35)
AddTask("TaskFood", 160)
AddTask("TaskWood", 120)
AddTask("TaskMoney", 80)
