-- Level 55: the broken weir: open the way to the landing stage, mend the ford bridge for the bone,
-- and the rescue dog swims the five out of the river.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 220
start_wood = 0
start_money = 120
start_gas = 0
start_bone = 40
max_time = 80
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = false
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = "rain"
ShowLevelGUI = true
AddTask("TaskPeople", 7)
