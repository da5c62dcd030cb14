-- The strategy guide's description of level 624: one paragraph a key, ended by "<.>".
setLocale("desctext6240", "Marauders have moved into the village: one sits in a house, one blocks the road, and their camp sends more.")
setLocale("desctext6241", "Send the police officer to arrest three marauders, and earn one hundred and fifty gold. Every arrest brings one hundred gold.")
setLocale("desctext6242", "Tip: a marauder in sight is the quickest arrest; then go for the houses they hold.")
setLocale("desctext6243", "<.>")
