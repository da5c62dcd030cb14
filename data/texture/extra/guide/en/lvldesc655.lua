-- The strategy guide's description of level 655: one paragraph a key, ended by "<.>".
setLocale("desctext6550", "Night falls soon in the mountains. Hikers wait on ledges no road reaches, and the sick wait at the camp.")
setLocale("desctext6551", "Light the signal fires, fly the hikers out, cure the sick, and save ten people.")
setLocale("desctext6552", "Tip: in the dark the helicopter and the medic only go where a lit fire shows the way. Keep the fires fed with wood.")
setLocale("desctext6553", "<.>")
