-- The strategy guide's description of level 605: one paragraph a key, ended by "<.>".
setLocale("desctext6050", "A sawmill and a house share this part of the valley, and the house's place lies behind a broken stretch of road.")
setLocale("desctext6051", "Mend the road, build the house for its gold, and let the sawmill fill your wood store. A side way leads down to a tree and a purse of gold.")
setLocale("desctext6052", "Tip: the purse down the side way brings you a good part of the sixty gold.")
setLocale("desctext6053", "<.>")
