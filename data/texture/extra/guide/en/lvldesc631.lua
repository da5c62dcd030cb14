-- The strategy guide's description of level 631: one paragraph a key, ended by "<.>".
setLocale("desctext6310", "A flood has cut off the farm across the lake, and a leaking tap spreads oil on the water.")
setLocale("desctext6311", "Build the seaport, ferry the three farmers over to the pier, close the tap, and bring in one hundred food.")
setLocale("desctext6312", "Tip: once the tap is shut and the slick is gone, the fish come back to the shore.")
setLocale("desctext6313", "<.>")
