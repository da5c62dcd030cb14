-- The strategy guide's description of level 626: one paragraph a key, ended by "<.>".
setLocale("desctext6260", "The aftershocks keep coming, and each one breaks the roads again, in pouring rain.")
setLocale("desctext6261", "Mend the roads between the shocks, and earn one hundred and fifty gold and one hundred and twenty food.")
setLocale("desctext6262", "Tip: mend the road right after a shock; the next one is never far away.")
setLocale("desctext6263", "<.>")
