-- The description of character 2 on its page: one paragraph a key, ended by "<.>".
setLocale("persdesctext20", "Ada Frost commands the fire station. She can tell from the colour of the smoke how fast a fire will spread.")
setLocale("persdesctext21", "Her hose has saved more houses than anyone can count, and she never leaves a fire while a single ember still glows.")
setLocale("persdesctext22", "\"Fire does not wait, so neither do we.\"")
setLocale("persdesctext23", "<.>")
