-- Level 6: build a sawmill and a house and gather their wood and gold.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 120
start_money = 0
start_gas = 0
start_bone = 0
max_time = 180
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = true
BurgerGranted = false
MoneyHouseGranted = true
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskWood", 140)
AddTask("TaskMoney", 60)
