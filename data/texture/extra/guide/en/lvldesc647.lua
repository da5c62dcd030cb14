-- The strategy guide's description of level 647: one paragraph a key, ended by "<.>".
setLocale("desctext6470", "The timber train waits at the edge of a burning forest.")
setLocale("desctext6471", "Put out every fire, build the station, clear the track and load one hundred and sixty wood.")
setLocale("desctext6472", "Tip: every tree the fire takes is timber lost. Stop the flames first, then cut.")
setLocale("desctext6473", "<.>")
