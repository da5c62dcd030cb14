-- The strategy guide's description of level 663: one paragraph a key, ended by "<.>".
setLocale("desctext6630", "Falling stars burnt the valley's stores, and every 45 seconds a new shower strikes the hamlet.")
setLocale("desctext6631", "Call the supply plane to the drop zone for food, gather wood, and put out every fire the stars kindle.")
setLocale("desctext6632", "Tip: drops and firefighters both cost gold. Keep enough for the fires when the stars fall.")
setLocale("desctext6633", "<.>")
