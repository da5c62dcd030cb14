-- The strategy guide's description of level 608: one paragraph a key, ended by "<.>".
setLocale("desctext6080", "The road turns back on itself with a base at each end.")
setLocale("desctext6081", "Between its two stretches lie two ruins and two places for new houses. A big rock and a broken stretch stand in the way.")
setLocale("desctext6082", "Tip: send the workers of the nearer base. Every step saved is time saved.")
setLocale("desctext6083", "<.>")
