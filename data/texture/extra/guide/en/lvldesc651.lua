-- The strategy guide's description of level 651: one paragraph a key, ended by "<.>".
setLocale("desctext6510", "After the rain snakes crept out of the marsh onto the roads, and three people fell ill beyond them.")
setLocale("desctext6511", "Let the rescue dog chase off the three snakes, send the medic to cure the sick, rescue seven people and gather eighty bones.")
setLocale("desctext6512", "Tip: each chase costs one hundred bones. Build a dog-food kitchen by the base to make more.")
setLocale("desctext6513", "<.>")
