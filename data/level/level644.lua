-- Level 45: fog on the moor: cure the walker in the east while the river fog is lifted, then the one in
-- the west when the wind turns and clears the fog there.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 20
start_wood = 0
start_money = 200
start_gas = 0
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
AddTask("TaskWood", 80)
