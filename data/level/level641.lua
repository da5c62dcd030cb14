-- Level 42: the supply drop: call the plane to the drop zone and gather what it brings.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 20
start_wood = 40
start_money = 300
start_gas = 0
start_bone = 0
max_time = 100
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
AddTask("TaskFood", 140)
