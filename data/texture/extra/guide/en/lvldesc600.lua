-- The strategy guide's description of level 600: one paragraph a key, ended by "<.>".
setLocale("desctext6000", "A tree has fallen across the valley road, and the wood the crew needs lies beyond it.")
setLocale("desctext6001", "Click the tree to send your worker: clearing it costs the little food you start with and gives you wood. Then click the wood further along the road and the worker carries it home.")
setLocale("desctext6002", "Tip: the clock only starts with your first order, so look the level over first.")
setLocale("desctext6003", "<.>")
