-- The strategy guide's description of level 644: one paragraph a key, ended by "<.>".
setLocale("desctext6440", "Two walkers have fallen ill at either end of the moor, and fog lies over the road.")
setLocale("desctext6441", "Reach both of the sick through the fog, cure them, and count six people in all with eighty wood.")
setLocale("desctext6442", "Tip: the river fog and the peat-smoke fog take turns every fifty seconds. Work on the clear half while the other is thick.")
setLocale("desctext6443", "<.>")
