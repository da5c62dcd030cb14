-- The strategy guide's description of level 656: one paragraph a key, ended by "<.>".
setLocale("desctext6560", "The quarry town lies in ruins, and the aftershocks go on: every fifty seconds the ground throws the houses down and breaks the roads again.")
setLocale("desctext6561", "Raise the three houses of the square, let the rescue dog dig out the sheds, cure the hurt and bring everyone home.")
setLocale("desctext6562", "Tip: the houses pay the gold the medic needs. Raise them early, and again after each shock.")
setLocale("desctext6563", "<.>")
