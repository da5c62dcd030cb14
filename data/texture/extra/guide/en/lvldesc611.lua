-- The strategy guide's description of level 611: one paragraph a key, ended by "<.>".
setLocale("desctext6110", "The old gas line above the village leaks at two taps: green fumes hang over the street, oily water pools under the taps and the food stored beside them is spoiled for good.")
setLocale("desctext6111", "Close both taps so that the fumes clear, and let the medic cure the three villagers who fell ill.")
setLocale("desctext6112", "Tip: close the first tap at once; the food lying between the two clouds pays for the second.")
setLocale("desctext6113", "<.>")
