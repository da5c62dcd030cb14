-- The strategy guide's description of level 649: one paragraph a key, ended by "<.>".
setLocale("desctext6490", "The valley is snowed in, and the plane can only land at night on a lit runway.")
setLocale("desctext6491", "Run the generator at night to light the runway, fly fourteen people out, bring the three sick from the farm to the hospital, and put out the fire.")
setLocale("desctext6492", "Tip: the generator shed is down the east lane, behind a rock, a fallen tree and a great rock. Clear that road first.")
setLocale("desctext6493", "<.>")
