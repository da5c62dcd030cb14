-- The strategy guide's description of level 629: one paragraph a key, ended by "<.>".
setLocale("desctext6290", "Night comes soon, and in the dark the crew goes only where a lantern fire lights the way.")
setLocale("desctext6291", "Gather what you can by day, then feed the lanterns to open the dark roads: one hundred and sixty food, one hundred and twenty wood and eighty gold.")
setLocale("desctext6292", "Tip: orders on a dark road are refused. Click an unlit lantern to send a worker to light it.")
setLocale("desctext6293", "<.>")
