-- The strategy guide's description of level 654: one paragraph a key, ended by "<.>".
setLocale("desctext6540", "The weir has broken, and the flood has swept five people into the river.")
setLocale("desctext6541", "Send the rescue dog into the water to swim them to the landing stage, mend the ford bridge, and save seven people.")
setLocale("desctext6542", "Tip: each rescue costs bone, and most of the bone lies across the river. Mend the bridge early.")
setLocale("desctext6543", "<.>")
