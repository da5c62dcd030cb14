-- The strategy guide's description of level 637: one paragraph a key, ended by "<.>".
setLocale("desctext6370", "Three taps on the old gas line leak, and their green clouds close the road.")
setLocale("desctext6371", "Close the taps one after the other, west to east, and bring in one hundred and sixty wood from beyond the last cloud.")
setLocale("desctext6372", "Tip: each tap costs fifty food. Gather the food past the cloud you just cleared to pay for the next tap.")
setLocale("desctext6373", "<.>")
