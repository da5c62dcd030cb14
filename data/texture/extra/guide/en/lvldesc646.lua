-- The strategy guide's description of level 646: one paragraph a key, ended by "<.>".
setLocale("desctext6460", "The people of the bay must leave, and the train can take them if it has the fuel.")
setLocale("desctext6461", "Clear the barriers in front of the fuel, let the train take twenty people away from the halt, and gather forty wood.")
setLocale("desctext6462", "Tip: people keep coming to the platform while the clock runs. Have the fuel ready before the crowd is full.")
setLocale("desctext6463", "<.>")
