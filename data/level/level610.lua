-- Level 11: the first people in danger: cure three sick people, put out a fire, fetch the wood.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 30
start_wood = 0
start_money = 360
start_gas = 0
start_bone = 0
max_time = 80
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
-- The crew of four counts with the three people once they are cured.
AddTask("TaskPeople", 7)
AddTask("TaskWood", 40)
