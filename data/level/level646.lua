-- Level 47: the evacuation by train: fuel the train with the gas behind the barriers, and it takes
-- the people of the bay away from the halt.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 80
start_wood = 0
start_money = 100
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
AddTask("TaskEvacuatePeopleOnTrain", 20)
AddTask("TaskWood", 40)
