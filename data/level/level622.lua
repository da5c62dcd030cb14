-- Level 23: the frozen dawn: the campers' fire starts nearly cold; the hut's worker keeps it burning while
-- the village crew gathers what breaking the boulder on the campers' way costs.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 120
start_wood = 40
start_money = 0
start_gas = 0
start_bone = 0
max_time = 65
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
AddTask("TaskPeople", 5)
AddTask("TaskWood", 60)
