-- The strategy guide's description of level 604: one paragraph a key, ended by "<.>".
setLocale("desctext6040", "Hungry helpers work slowly: this valley needs food, and two burger bars can make it.")
setLocale("desctext6041", "The second bar stands behind a stone that costs food and gold to break. Open the way early, so that both bars feed the crew.")
setLocale("desctext6042", "Tip: open the way to the second bar first, so that both cook for most of the level.")
setLocale("desctext6043", "<.>")
