-- Level 56: signal fires: light the way for the helicopter and the medic in the mountain night.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 150
start_wood = 40
start_money = 150
start_gas = 80
start_bone = 0
max_time = 85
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
SetNightParams(8, 60)
AddTask("TaskPeople", 10)
