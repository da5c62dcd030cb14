-- The strategy guide's description of level 613: one paragraph a key, ended by "<.>".
setLocale("desctext6130", "Two campers wait ill by the woods, and the fires in the trees are spreading their way.")
setLocale("desctext6131", "Cure the campers and put out every fire. A fire that reaches someone loses the level.")
setLocale("desctext6132", "Tip: cure the camper nearest the flames first, and keep the firefighter between the fire and the camp.")
setLocale("desctext6133", "<.>")
