-- The strategy guide's description of level 627: one paragraph a key, ended by "<.>".
setLocale("desctext6270", "Meteor showers strike the valley every forty-five seconds and leave stones on the roads.")
setLocale("desctext6271", "Clear the stones, and gather two hundred wood and one hundred and twenty food.")
setLocale("desctext6272", "Tip: the sawmill and the food stand keep working while the crew clears the roads after each shower.")
setLocale("desctext6273", "<.>")
