-- The description of character 3 on its page: one paragraph a key, ended by "<.>".
setLocale("persdesctext30", "Doctor Jonah Pell runs the valley's small hospital and rides out wherever someone is hurt.")
setLocale("persdesctext31", "Patient and kind, he keeps a cool head when everyone around him panics, and he always has a spare blanket in his bag.")
setLocale("persdesctext32", "\"Breathe in, breathe out. You are in good hands now.\"")
setLocale("persdesctext33", "<.>")
