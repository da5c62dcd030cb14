-- The strategy guide's description of level 617: one paragraph a key, ended by "<.>".
setLocale("desctext6170", "The wood burns and the village must leave by train. Its people walk to the platform below the halt, ten at a time.")
setLocale("desctext6171", "Every 30 fuel in stock call the train. Put out the burning trees, clear them and fetch the fuel behind them until eighteen people have left.")
setLocale("desctext6172", "Tip: the fires never spread here, but the train leaves as soon as the fuel is in. Let the platform fill before you bring the fuel home.")
setLocale("desctext6173", "<.>")
