-- The strategy guide's description of level 653: one paragraph a key, ended by "<.>".
setLocale("desctext6530", "The stores are empty, the goods train runs down the valley, and a fire spreads in the wood by the line.")
setLocale("desctext6531", "Build the station, clear the track, put out every fire and gather two hundred food.")
setLocale("desctext6532", "Tip: the fire spreads every eighteen seconds. Put it out first, then call the supply plane in the south.")
setLocale("desctext6533", "<.>")
