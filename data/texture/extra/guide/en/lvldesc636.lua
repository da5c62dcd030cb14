-- The strategy guide's description of level 636: one paragraph a key, ended by "<.>".
setLocale("desctext6360", "The big bridge is down, and night falls soon over the river.")
setLocale("desctext6361", "Build the crane's yard, raise the bridge with one hundred gold and one hundred fuel, and bring back two hundred food and eighty gold.")
setLocale("desctext6362", "Tip: fetch the fuel up the north way by day. After dark only the lanterns light the road.")
setLocale("desctext6363", "<.>")
