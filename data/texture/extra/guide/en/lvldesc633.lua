-- The strategy guide's description of level 633: one paragraph a key, ended by "<.>".
setLocale("desctext6330", "The spring flood took the ford, and three walkers are stranded in the fields where no road goes.")
setLocale("desctext6331", "Build the heliport, fly each walker home and gather one hundred and twenty food from the village over the old bridge.")
setLocale("desctext6332", "Tip: each flight costs eighty gas. Clear the fallen tree first: the gas lies in the village beyond it.")
setLocale("desctext6333", "<.>")
