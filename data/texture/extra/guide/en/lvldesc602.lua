-- The strategy guide's description of level 602: one paragraph a key, ended by "<.>".
setLocale("desctext6020", "The first building place of the valley waits above the road.")
setLocale("desctext6021", "Build a sawmill there: every production cycle it makes new wood, which your worker fetches. The tree and the wood beyond it help you reach the hundred pieces of wood sooner.")
setLocale("desctext6022", "Tip: build the sawmill early, so that it works for you while you clear the rest.")
setLocale("desctext6023", "<.>")
