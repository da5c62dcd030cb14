-- The strategy guide's description of level 601: one paragraph a key, ended by "<.>".
setLocale("desctext6010", "The road to the food is broken, and a tree blocks the main road as well.")
setLocale("desctext6011", "Mend the side way with food and wood, clear the tree, and send both workers for the food and the wood behind them.")
setLocale("desctext6012", "Tip: two workers can do two jobs at once. Give each one its own order.")
setLocale("desctext6013", "<.>")
