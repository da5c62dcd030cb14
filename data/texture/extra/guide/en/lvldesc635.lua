-- The strategy guide's description of level 635: one paragraph a key, ended by "<.>".
setLocale("desctext6350", "The rains washed out the farm tracks, and three farmers wait on the hills for a lift.")
setLocale("desctext6351", "Build the garage, drive the off-road vehicles across the fields to fetch the farmers and the timber on the far hill, and store eighty wood.")
setLocale("desctext6352", "Tip: every trip takes eighty gas. Clear the fallen tree to reach the bridge and the gas beyond it.")
setLocale("desctext6353", "<.>")
