-- Level 25: marauders in the village; the police officer throws them out, 100 gold an arrest.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 40
start_wood = 0
start_money = 100
start_gas = 0
start_bone = 0
max_time = 70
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
AddTask("TaskMarauder", 3)
AddTask("TaskMoney", 150)
