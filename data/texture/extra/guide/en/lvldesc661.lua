-- The strategy guide's description of level 661: one paragraph a key, ended by "<.>".
setLocale("desctext6610", "Snow falls on the snowfield, and the plane can only land at night by the lit beacon.")
setLocale("desctext6611", "Start the generator after dark to light the beacon, fly ten people out, and bring the two sick over the sink hole.")
setLocale("desctext6612", "Tip: the generator starts only at night. Use the day to clear the way to the sick.")
setLocale("desctext6613", "<.>")
