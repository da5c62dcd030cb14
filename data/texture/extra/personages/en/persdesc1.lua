-- The description of character 1 on its page: one paragraph a key, ended by "<.>".
setLocale("persdesctext10", "Tobin Reed was the first worker to join the crew, and he is still the first to grab an axe or a shovel.")
setLocale("persdesctext11", "He clears fallen trees, mends broken roads and carries home whatever the valley needs: wood, food, gold or fuel.")
setLocale("persdesctext12", "\"Point me at it, chief. It will be gone before lunch.\"")
setLocale("persdesctext13", "<.>")
