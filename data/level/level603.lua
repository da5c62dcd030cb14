-- Level 4: build the two burnt-out houses up again.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 30
start_wood = 20
start_money = 0
start_gas = 0
start_bone = 0
max_time = 110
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
AddTask("TaskHouse", 2)
