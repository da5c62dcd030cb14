-- The strategy guide's description of level 668: one paragraph a key, ended by "<.>".
setLocale("desctext6680", "A blizzard has cut off two parties by their bonfires, and three people lie ill at the farm.")
setLocale("desctext6681", "Keep both fires fed until everyone is home, run the pump to drain the burst water main, and bring the medics to the sick before their cure time runs out.")
setLocale("desctext6682", "Tip: free the woodmen first, they join your crew. Order medicine by plane when the alarm sounds.")
setLocale("desctext6683", "<.>")
