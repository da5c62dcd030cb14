-- The strategy guide's description of level 615: one paragraph a key, ended by "<.>".
setLocale("desctext6150", "Two fires at once, on two sides of the valley, and three sick people between them.")
setLocale("desctext6151", "Build the hospital, cure the sick and put out both fires. The cured make your crew eight strong.")
setLocale("desctext6152", "Tip: split the work: the medic goes one way while the firefighter holds the other front.")
setLocale("desctext6153", "<.>")
