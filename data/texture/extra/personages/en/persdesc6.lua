-- The description of character 6 on its page: one paragraph a key, ended by "<.>".
setLocale("persdesctext60", "Scout is the crew's rescue dog and everybody's favourite.")
setLocale("persdesctext61", "Her nose finds people lost in the woods or trapped under rubble long before anyone else could, and she asks for nothing but a bone and a pat on the head.")
setLocale("persdesctext62", "\"Woof!\"")
setLocale("persdesctext63", "<.>")
