-- The strategy guide's description of level 603: one paragraph a key, ended by "<.>".
setLocale("desctext6030", "Two houses burnt out across the road, and their families want to come home.")
setLocale("desctext6031", "Fetch wood from the trees on the other side and raise both ruins again.")
setLocale("desctext6032", "Tip: point at a ruin to see what it costs before you click it.")
setLocale("desctext6033", "<.>")
