-- The strategy guide's description of level 607: one paragraph a key, ended by "<.>".
setLocale("desctext6070", "A sawmill already stands by the base; a burger bar and a house go on their places, one down a broken side way and one past a stone.")
setLocale("desctext6071", "Upgrade the sawmill first: it costs wood, but then it makes more wood, faster. Wood, food and gold are all needed here.")
setLocale("desctext6072", "Tip: the tree up the other side way gives a welcome load of wood early on.")
setLocale("desctext6073", "<.>")
