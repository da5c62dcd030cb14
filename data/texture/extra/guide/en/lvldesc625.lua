-- The strategy guide's description of level 625: one paragraph a key, ended by "<.>".
setLocale("desctext6250", "Night falls on two camps cut off from each other and from you.")
setLocale("desctext6251", "Keep both bonfires burning through the dark, build the house and bring all four campers home with forty wood.")
setLocale("desctext6252", "Tip: the sawmill is yours to use: let it feed the fires while the crew clears the ways.")
setLocale("desctext6253", "<.>")
