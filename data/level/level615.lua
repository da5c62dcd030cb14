-- Level 16: two fronts: build the hospital, cure the sick and hold two fires.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 20
start_wood = 20
start_money = 560
start_gas = 0
start_bone = 0
max_time = 160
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
-- The fires spread every 20 s among the trees and the houses, and are deadly.
ProcessFireDiffusion(20, true, true)
AddGroundAlarmOnStart("fire1")
AddGroundAlarmOnStart("fire_house")
-- The crew of five counts with the three people once they are cured.
AddTask("TaskPeople", 8)
AddTask("TaskStewAllFires", 0)
