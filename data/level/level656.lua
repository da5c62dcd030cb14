-- Level 57: the shaking town: raise the square's houses between the aftershocks, dig out the sheds
-- and cure the hurt.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 200
start_wood = 260
start_money = 240
start_gas = 0
start_bone = 80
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
AddTask("TaskHouse", 3)
AddTask("TaskPeople", 11)
