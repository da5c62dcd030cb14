-- The strategy guide's description of level 645: one paragraph a key, ended by "<.>".
setLocale("desctext6450", "A freight train waits to carry the valley's timber away.")
setLocale("desctext6451", "Build the station, clear the track for the train and load one hundred and forty wood.")
setLocale("desctext6452", "Tip: the train comes only once the track is clear, so send the crew there first.")
setLocale("desctext6453", "<.>")
