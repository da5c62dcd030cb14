-- The strategy guide's description of level 628: one paragraph a key, ended by "<.>".
setLocale("desctext6280", "Three snakes lie on the bends of a winding hill road.")
setLocale("desctext6281", "Build the kennel, let the rescue dog chase the snakes back to their hole, and bring in one hundred food from the far end of the road.")
setLocale("desctext6282", "Tip: each chase costs one hundred bones. Pick up the bones along the bends to pay for the next one.")
setLocale("desctext6283", "<.>")
