-- The strategy guide's description of level 650: one paragraph a key, ended by "<.>".
setLocale("desctext6500", "Marauders have come down from their hollow in the eastern wood, and another sets out every thirty seconds.")
setLocale("desctext6501", "Send the police to drive off five marauders, one hundred gold each, and store three hundred and fifty gold.")
setLocale("desctext6502", "Tip: a house pays rent only while no marauder sits in it. Free the village first, then build houses on the build places.")
setLocale("desctext6503", "<.>")
