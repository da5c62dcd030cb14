-- Level 50: the night airlift: clear the east lane to the generator shed, light the runway at night
-- and fly the villagers out, and cure the sick shepherds at the farm.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 200
start_wood = 0
start_money = 300
start_gas = 20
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
start_weather = "snow"
ShowLevelGUI = true
SetNightParams(25, 40)
AddTask("TaskEvacuatePeopleOnPlane", 14)
AddTask("TaskPeople", 8)
AddTask("TaskStewAllFires", 0)
