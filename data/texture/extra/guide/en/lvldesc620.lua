-- The strategy guide's description of level 620: one paragraph a key, ended by "<.>".
setLocale("desctext6200", "Snow has cut off a camp. Its people keep warm only as long as their bonfire burns.")
setLocale("desctext6201", "Feed the bonfire with wood, raise a house to earn the gold that breaks the rock on the camp's way, and bring the campers home with thirty wood in store.")
setLocale("desctext6202", "Tip: never let the fire go out. Keep some of your seventy wood for it before you spend the rest.")
setLocale("desctext6203", "<.>")
