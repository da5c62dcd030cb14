-- Level 62: the night flight from the snowfield: light the beacon at night and the plane lands on the
-- strip for the people of the snowbound camp.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 80
start_wood = 40
start_money = 260
start_gas = 40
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
start_weather = "snow"
SetNightParams(20, 40)
AddTask("TaskEvacuatePeopleOnPlane", 10)
AddTask("TaskPeople", 6)
