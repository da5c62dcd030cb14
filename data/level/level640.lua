-- Level 41: starfall over the pinewood: clear the fallen trees for their timber while falling stars set
-- the ones still lying there alight.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 0
start_money = 200
start_gas = 0
start_bone = 0
max_time = 160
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
AddTask("TaskWood", 460)
