-- The strategy guide's description of level 657: one paragraph a key, ended by "<.>".
setLocale("desctext6570", "The river burst its banks in the rain. Floods cover the valley roads, and the farm on the island is cut off.")
setLocale("desctext6571", "Run the pumps and the generator to clear the roads, build the seaport, ferry the four islanders and the boatman ashore, and gather wood.")
setLocale("desctext6572", "Tip: a running pump burns eight gas a second and each boat trip eighty. Fetch the canisters beyond the floods.")
setLocale("desctext6573", "<.>")
