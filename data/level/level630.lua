-- Level 31: bring home the two cats and two dogs that ran off; each costs 20 food.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 60
start_money = 0
start_gas = 0
start_bone = 0
max_time = 60
BuildMaxUp = 0
BuildDestroyEnabled = false
SawmillGranted = false
BurgerGranted = true
MoneyHouseGranted = false
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskAnimal", 4)
AddTask("TaskFood", 60)
