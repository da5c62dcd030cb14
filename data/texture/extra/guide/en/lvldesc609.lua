-- The strategy guide's description of level 609: one paragraph a key, ended by "<.>".
setLocale("desctext6090", "The valley's last task: fuel from a derrick, and gold from two houses.")
setLocale("desctext6091", "Trees, a stone and a big rock stand on the way. Build the derrick on its place, raise the houses, and bring home sixty drums of fuel.")
setLocale("desctext6092", "Tip: the derrick makes fuel every cycle, so build it first and let it run.")
setLocale("desctext6093", "<.>")
