-- The strategy guide's description of level 606: one paragraph a key, ended by "<.>".
setLocale("desctext6060", "Three houses to raise, two of them from ruins, and one behind a big rock up the side way.")
setLocale("desctext6061", "Build a burger bar for the food you need, then clear the rock and rebuild the houses one by one.")
setLocale("desctext6062", "Tip: the big rock takes a while to break. Start on it while the bar cooks.")
setLocale("desctext6063", "<.>")
