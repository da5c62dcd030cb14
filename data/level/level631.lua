-- Level 32: the flooded farm: build the seaport, sail to the farm's pier for its three people, and close
-- the leaking tap to save the smokehouse's fish.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 20
start_money = 0
start_gas = 200
start_bone = 0
max_time = 75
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
AddTask("TaskStopOil", 1)
AddTask("TaskFood", 100)
