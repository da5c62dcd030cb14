-- Level 26: night falls on two cut-off camps; keep both bonfires burning until all four are home.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 70
start_wood = 120
start_money = 0
start_gas = 0
start_bone = 0
max_time = 75
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = true
BurgerGranted = false
MoneyHouseGranted = true
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
SetNightParams(20, 60)
AddTask("TaskPeople", 7)
AddTask("TaskHouse", 1)
AddTask("TaskWood", 40)
