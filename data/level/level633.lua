-- Level 34: cut off by the river: build the heliport and fly the stranded walkers home.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 20
start_money = 60
start_gas = 120
start_bone = 0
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
AddTask("TaskPeople", 6)
AddTask("TaskFood", 120)
