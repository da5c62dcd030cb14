-- The strategy guide's description of level 652: one paragraph a key, ended by "<.>".
setLocale("desctext6520", "Snow has closed the pass, and two crews wait by their bonfires while night draws near.")
setLocale("desctext6521", "Keep both fires fed with wood, smoke out the bees with gas, rescue eight people and store one hundred and twenty gas and one hundred wood.")
setLocale("desctext6522", "Tip: sink a derrick on the build place early. The gas it pumps pays for the bees and the task.")
setLocale("desctext6523", "<.>")
