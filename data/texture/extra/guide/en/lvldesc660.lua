-- The strategy guide's description of level 660: one paragraph a key, ended by "<.>".
setLocale("desctext6600", "A storm over the harbour: lightning has set the warehouse on the quay alight, and the rain does not stop.")
setLocale("desctext6601", "Put out the fire before it takes the town, fly the two off the drowned island and send the boats for the three sailors.")
setLocale("desctext6602", "Tip: every flight and every trip takes eighty gas. Fetch the gas from the west way and the shore fields.")
setLocale("desctext6603", "<.>")
