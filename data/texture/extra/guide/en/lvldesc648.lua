-- The strategy guide's description of level 648: one paragraph a key, ended by "<.>".
setLocale("desctext6480", "The hill village must leave by train, but its fuel can only come by air.")
setLocale("desctext6481", "Clear the east way, call the supply plane for the fuel the train needs, put out every fire, and let the train take twenty-five people away.")
setLocale("desctext6482", "Tip: call the plane as soon as the way to the drop zone is clear: the train waits for its fuel.")
setLocale("desctext6483", "<.>")
