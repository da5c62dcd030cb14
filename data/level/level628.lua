-- Level 29: three snakes on the bends of a winding hill road; the rescue dog chases them off for bones.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 20
start_wood = 40
start_money = 0
start_gas = 0
start_bone = 120
max_time = 95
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
AddTask("TaskSnake", 3)
AddTask("TaskFood", 100)
