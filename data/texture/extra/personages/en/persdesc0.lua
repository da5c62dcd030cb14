-- The description of character 0 on its page: one paragraph a key, ended by "<.>".
setLocale("persdesctext00", "Marla Hollis leads the Brimwald crew. For twenty years she has known every road of the valley, every bridge and every shortcut through the woods.")
setLocale("persdesctext01", "When trouble comes, she is the one on the radio: calm, quick and never short of a plan. She asks a lot of her crew and gives even more.")
setLocale("persdesctext02", "\"Look first, then act. A good order is worth ten hurried ones.\"")
setLocale("persdesctext03", "<.>")
