-- The strategy guide's description of level 664: one paragraph a key, ended by "<.>".
setLocale("desctext6640", "The flood took the old bridge, and the river parts the crew from the farm on the far bank.")
setLocale("desctext6641", "Build the floating bridge, let the rescue dog chase the snakes off the farm road, and fetch the fishermen by boat.")
setLocale("desctext6642", "Tip: the dog and the farm folk can cross only once the bridge stands. Gather its wood and food first.")
setLocale("desctext6643", "<.>")
