-- Level 36: the hill farms: build the garage and drive the farmers down from the hills across the fields.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 40
start_money = 60
start_gas = 160
start_bone = 0
max_time = 90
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
