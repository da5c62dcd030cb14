-- The strategy guide's description of level 667: one paragraph a key, ended by "<.>".
setLocale("desctext6670", "Fire spreads through the wood behind the animal shelter, and six cats and dogs have fled into it.")
setLocale("desctext6671", "Put out every fire and bring all six home. Two are trapped in a clearing no road reaches: the helicopter flies them to its heliport, and a worker brings them in from there.")
setLocale("desctext6672", "Tip: the fire spreads every fifteen seconds. Send the firefighters before the trees, and keep food for the animals.")
setLocale("desctext6673", "<.>")
