-- The strategy guide's description of level 618: one paragraph a key, ended by "<.>".
setLocale("desctext6180", "Three woodcutters fell ill at their camp at the end of a long, winding road. Their cure time is only 32 seconds.")
setLocale("desctext6181", "Every medicine drop by plane gives them 32 seconds again, but the fuel lasts for four drops. Clear the rock, the broken road and the burning tree so that the medic gets through.")
setLocale("desctext6182", "Tip: order the medicine late, when the time is nearly out, and the fuel lasts longer.")
setLocale("desctext6183", "<.>")
