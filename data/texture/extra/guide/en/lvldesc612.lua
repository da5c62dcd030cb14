-- The strategy guide's description of level 612: one paragraph a key, ended by "<.>".
setLocale("desctext6120", "The first real fire: it creeps from tree to tree towards the wood you need.")
setLocale("desctext6121", "Put out every fire, then cut eighty wood from the trees it spared.")
setLocale("desctext6122", "Tip: every tree that burns is wood you no longer have. Stop the fire at the trees nearest the wood.")
setLocale("desctext6123", "<.>")
