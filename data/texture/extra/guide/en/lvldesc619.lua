-- The strategy guide's description of level 619: one paragraph a key, ended by "<.>".
setLocale("desctext6190", "Stars fall on the pinewood tonight, and a leaking tap feeds a gas fire across the road.")
setLocale("desctext6191", "Close the tap so the firefighter can put the gas fire out, put out every fire the falling stars light, and cut three hundred wood.")
setLocale("desctext6192", "Tip: cut the trees before the next pair of stars comes down. A tree that a worker is already on the way to is safe.")
setLocale("desctext6193", "<.>")
