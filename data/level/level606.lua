-- Level 7: build three houses and a burger bar.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 110
start_wood = 200
start_money = 100
start_gas = 0
start_bone = 0
max_time = 110
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = true
MoneyHouseGranted = true
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskHouse", 3)
AddTask("TaskFood", 120)
