-- The strategy guide's description of level 632: one paragraph a key, ended by "<.>".
setLocale("desctext6320", "The storm swept logs and three fishermen out to sea, and the lighthouse keeper is cut off on the eastern point.")
setLocale("desctext6321", "Build the seaport, let its boats fetch the logs and the fishermen, fly the keeper home by helicopter and store one hundred and sixty wood.")
setLocale("desctext6322", "Tip: every flight takes eighty gas. Gather the canisters in the fields before you send the helicopter.")
setLocale("desctext6323", "<.>")
