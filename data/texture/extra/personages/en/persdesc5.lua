-- The description of character 5 on its page: one paragraph a key, ended by "<.>".
setLocale("persdesctext50", "Captain Rafe Dunmore flies the crew's supply plane over the mountains in any weather.")
setLocale("persdesctext51", "He drops medicine, tools and crates exactly where they are needed, and lands on fields that others would call far too short.")
setLocale("persdesctext52", "\"Clear the runway and mark the spot. I will do the rest.\"")
setLocale("persdesctext53", "<.>")
