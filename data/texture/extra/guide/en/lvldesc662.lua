-- The strategy guide's description of level 662: one paragraph a key, ended by "<.>".
setLocale("desctext6620", "The big bridge over the gorge is down, and the mine on the far rim leaks gas from two taps.")
setLocale("desctext6621", "Raise the bridge with the crane, build the garage, close both taps and bring in one hundred and sixty wood.")
setLocale("desctext6622", "Tip: the off-road vehicles fetch the timber through the mud, eighty gas a load. Close the first tap to reach the gas.")
setLocale("desctext6623", "<.>")
