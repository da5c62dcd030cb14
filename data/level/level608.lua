-- Level 9: build four houses and gather their gold.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 120
start_wood = 260
start_money = 100
start_gas = 0
start_bone = 0
max_time = 100
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = true
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskHouse", 4)
AddTask("TaskMoney", 160)
