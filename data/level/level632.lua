-- Level 33: the harbour after the storm: build the seaport, sail out for the logs and the people, and fly
-- the keeper in from the point.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 40
start_money = 60
start_gas = 320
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
AddTask("TaskPeople", 7)
AddTask("TaskWood", 160)
