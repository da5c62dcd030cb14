-- The strategy guide's description of level 642: one paragraph a key, ended by "<.>".
setLocale("desctext6420", "Six people are sick at the end of a blocked road, and the medic cannot reach them yet.")
setLocale("desctext6421", "Clear the road for the medic and order medicine drops by plane to keep the sick alive until help arrives.")
setLocale("desctext6422", "Tip: each of the sick shows the time left. Order a drop for the one whose time is shortest.")
setLocale("desctext6423", "<.>")
