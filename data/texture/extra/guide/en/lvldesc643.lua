-- The strategy guide's description of level 643: one paragraph a key, ended by "<.>".
setLocale("desctext6430", "Fire has broken out on the hill farm, on the way to the sick.")
setLocale("desctext6431", "Put out the fire, cure the sick before their time runs out, and bring in one hundred food with the help of the supply plane.")
setLocale("desctext6432", "Tip: the fire stands between the medic and the sick. Send the firefighter ahead.")
setLocale("desctext6433", "<.>")
