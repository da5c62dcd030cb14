-- Level 10: build a derrick and two houses and gather their fuel and gold.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 180
start_wood = 170
start_money = 150
start_gas = 0
start_bone = 0
max_time = 140
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = true
DerrickGranted = true
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskGas", 60)
AddTask("TaskMoney", 200)
AddTask("TaskHouse", 2)
