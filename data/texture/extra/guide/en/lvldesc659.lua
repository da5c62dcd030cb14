-- The strategy guide's description of level 659: one paragraph a key, ended by "<.>".
setLocale("desctext6590", "The wood by the railway is on fire, and the village must leave by train.")
setLocale("desctext6591", "Put out the three fires, fetch the gas that calls the train, and send twenty people away by train with sixty wood in store.")
setLocale("desctext6592", "Tip: the fires burn across the ways to the gas. Send the firefighters before the workers.")
setLocale("desctext6593", "<.>")
