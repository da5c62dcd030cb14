-- Level 69: the blizzard: keep both bonfires fed until the cut-off parties are home, drain the burst
-- water main and bring the medic to the sick farm before their cure time runs out.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 20
start_money = 120
start_gas = 160
start_bone = 0
max_time = 72
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = false
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = "snow"
ShowLevelGUI = true
AddTask("TaskPeople", 12)
AddTask("TaskWood", 100)
