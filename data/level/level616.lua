-- Level 17: the great fire: free the people cut off, cure the sick, save the farm.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 100
start_wood = 0
start_money = 560
start_gas = 0
start_bone = 0
max_time = 100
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
-- The fires spread every 14 s among the trees and the houses, and are deadly.
ProcessFireDiffusion(14, true, true)
AddGroundAlarmOnStart("fire1")
AddGroundAlarmOnStart("fire2")
AddGroundAlarmOnStart("fire_barn")
-- The crew of five counts with the four people once they are safe.
AddTask("TaskPeople", 9)
AddTask("TaskStewAllFires", 0)
AddTask("TaskHouse", 2)
