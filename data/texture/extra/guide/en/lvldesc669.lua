-- The strategy guide's description of level 669: one paragraph a key, ended by "<.>".
setLocale("desctext6690", "The quake broke the old town's gas main in three places, and each break burns across a way.")
setLocale("desctext6691", "Close each tap before its fire, dig out the buried with the dog, fly the two off the roofs, and put out every fire. Then the whole crew flies home.")
setLocale("desctext6692", "Tip: every tap lies beyond the fire before it. Work east one fire at a time.")
setLocale("desctext6693", "<.>")
