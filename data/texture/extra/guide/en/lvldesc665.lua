-- The strategy guide's description of level 665: one paragraph a key, ended by "<.>".
setLocale("desctext6650", "Night falls on the snowy village, where marauders hold the houses and snakes lie across the roads to two cut-off camps.")
setLocale("desctext6651", "Send the police to drive off five marauders and the rescue dog to chase off two snakes, and bring both camps home before their bonfires go cold.")
setLocale("desctext6652", "Tip: the fires start warm but cool fast. Clear the village street first, and keep a hundred bones for the second snake.")
setLocale("desctext6653", "<.>")
