-- The strategy guide's description of level 607: one paragraph a key, ended by "<.>".
setLocale("desctext6070", "A sawmill, a burger bar and a house, each on its own place: one down a broken side way and one past a stone.")
setLocale("desctext6071", "Wood, food and gold are all needed here, so let every building work while the crew clears the way.")
setLocale("desctext6072", "Tip: the tree up the other side way gives a welcome load of wood early on.")
setLocale("desctext6073", "<.>")
