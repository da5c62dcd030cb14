-- The strategy guide's description of level 666: one paragraph a key, ended by "<.>".
setLocale("desctext6660", "Fire has broken out in the woods on both sides of the line, and the goods train brings the gold the crew is short of.")
setLocale("desctext6661", "Build the station so that the train unloads its gold, put out every fire, clear the track and store one hundred and fifty gold.")
setLocale("desctext6662", "Tip: the fire spreads every ten seconds and kills anyone it reaches. A tree the workers are sent to cut does not catch fire.")
setLocale("desctext6663", "<.>")
