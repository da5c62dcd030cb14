-- The strategy guide's description of level 639: one paragraph a key, ended by "<.>".
setLocale("desctext6390", "The bridge to the gasworks is down, and two leaking taps close the road beyond it.")
setLocale("desctext6391", "Gather the gold and fuel the crane needs, raise the bridge, close both taps and bring back one hundred and twenty gold.")
setLocale("desctext6392", "Tip: the bonus lies by the crane's yard. Take it early to speed up the crew.")
setLocale("desctext6393", "<.>")
