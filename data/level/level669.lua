-- Level 70: the last rescue: close the broken gas main tap by tap, put out the fires it feeds, dig
-- out the buried, lift the two off the roofs, and the whole crew flies out from the heliport.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 220
start_wood = 0
start_money = 400
start_gas = 80
start_bone = 80
max_time = 110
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
AddGroundAlarmOnStart("fire1")
AddGroundAlarmOnStart("tap1")
AddTask("TaskPeople", 11)
AddTask("TaskStewAllFires", 0)
