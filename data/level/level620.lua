-- Level 21: keep the cut-off camp's bonfire burning in the snow until a house has earned the gold to break
-- the rock on its way.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 70
start_money = 0
start_gas = 0
start_bone = 0
max_time = 80
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = true
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = "snow"
ShowLevelGUI = true
AddTask("TaskPeople", 5)
AddTask("TaskHouse", 1)
AddTask("TaskWood", 30)
