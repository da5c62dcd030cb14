-- The strategy guide's description of level 614: one paragraph a key, ended by "<.>".
setLocale("desctext6140", "The village burns: the fire jumps from house to house, and only a fire station can send enough firefighters.")
setLocale("desctext6141", "Build the fire station, put out every fire and keep three houses standing.")
setLocale("desctext6142", "Tip: the station is the first thing to build. Each house lost to the flames is one you cannot count.")
setLocale("desctext6143", "<.>")
