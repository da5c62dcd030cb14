-- The strategy guide's description of level 623: one paragraph a key, ended by "<.>".
setLocale("desctext6230", "Fire has broken out in the hills in three places, and it creeps towards three hikers.")
setLocale("desctext6231", "Hold the fire back with both firefighters, build the third heliport, fly the hikers out, and put out every fire. Seven people in all.")
setLocale("desctext6232", "Tip: a hiker who glows stands next to the fire's next trees. Fly that one out first.")
setLocale("desctext6233", "<.>")
