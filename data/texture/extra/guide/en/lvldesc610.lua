-- The strategy guide's description of level 610: one paragraph a key, ended by "<.>".
setLocale("desctext6100", "Three villagers have fallen ill by the road, and a fire has caught in the trees beside it.")
setLocale("desctext6101", "Send the medic to each of the sick, let the firefighter put out the fire, and fetch forty wood. The cured join your crew of four: seven people in all.")
setLocale("desctext6102", "Tip: the fire spreads while you wait, so send the firefighter before anyone else.")
setLocale("desctext6103", "<.>")
