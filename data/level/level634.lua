-- Level 35: the landslide by the lake: the rescue dog digs out the buried and swims the bathers ashore.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 40
start_money = 60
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
AddTask("TaskPeople", 8)
AddTask("TaskFood", 80)
