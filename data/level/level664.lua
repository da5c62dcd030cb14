-- Level 65: the floating bridge: deck the pontoons over the river, chase the snakes off the farm road
-- and fetch the fishermen by boat.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 0
start_money = 0
start_gas = 160
start_bone = 200
max_time = 55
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
AddTask("TaskPeople", 8)
AddTask("TaskSnake", 2)
