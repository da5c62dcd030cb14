-- The description of character 4 on its page: one paragraph a key, ended by "<.>".
setLocale("persdesctext40", "Officer Nell Barrow keeps the peace in Brimwald, from the market square to the farthest farm.")
setLocale("persdesctext41", "When raiders sneak into the valley to steal from its stores, she is already waiting for them at the crossroads.")
setLocale("persdesctext42", "\"Nobody takes what the valley worked for. Not on my watch.\"")
setLocale("persdesctext43", "<.>")
