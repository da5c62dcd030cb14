-- The strategy guide's description of level 630: one paragraph a key, ended by "<.>".
setLocale("desctext6300", "Two cats and two dogs have run off into the valley.")
setLocale("desctext6301", "Bring all four home and gather sixty food. Every animal costs twenty food to coax back.")
setLocale("desctext6302", "Tip: the food stand is yours: build it early so the animals do not empty your store.")
setLocale("desctext6303", "<.>")
