-- The strategy guide's description of level 641: one paragraph a key, ended by "<.>".
setLocale("desctext6410", "Supplies come by air: a plane drops them where a worker calls it.")
setLocale("desctext6411", "Send a worker to the drop zone to call the plane, gather what it brings, and store one hundred and forty food.")
setLocale("desctext6412", "Tip: call the plane early. While it flies, the crew can gather food elsewhere.")
setLocale("desctext6413", "<.>")
