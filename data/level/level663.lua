-- Level 64: supplies under the falling stars: call the supply plane for food while star showers set the
-- houses and trees alight, and put out what they kindle.
-- Every setting is given: the globals stay in the one Lua state from one level to the next.
start_food = 60
start_wood = 0
start_money = 600
start_gas = 0
start_bone = 0
max_time = 85
BuildMaxUp = 0
BuildDestroyEnabled = true
SawmillGranted = false
BurgerGranted = false
MoneyHouseGranted = false
DerrickGranted = false
DogFoodGranted = false
ambient_music = "music1"
start_weather = ""
ShowLevelGUI = true
AddTask("TaskFood", 240)
AddTask("TaskWood", 100)
AddTask("TaskStewAllFires", 0)
