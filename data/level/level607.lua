-- Level 8: build a sawmill, a burger bar and a house and gather what they make.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 100
start_wood = 180
start_money = 60
start_gas = 0
start_bone = 0
max_time = 180
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = true
BurgerGranted = true
MoneyHouseGranted = true
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskWood", 200)
AddTask("TaskFood", 140)
AddTask("TaskMoney", 100)
