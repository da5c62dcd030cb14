-- Level 5: build burger bars and break the stone to reach the second place.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 50
start_wood = 80
start_money = 50
start_gas = 0
start_bone = 0
max_time = 100
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = true
MoneyHouseGranted = false
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskFood", 120)
