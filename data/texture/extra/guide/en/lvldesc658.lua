-- The strategy guide's description of level 658: one paragraph a key, ended by "<.>".
setLocale("desctext6580", "A fever has broken out in the ridge hamlet. The sick have thirty-two seconds at a time.")
setLocale("desctext6581", "Call the medicine drops with gas, open the ridge road for the medics, cure the sick, and bring in sixty wood.")
setLocale("desctext6582", "Tip: each drop gives the sick another thirty-two seconds. Fetch the gas behind the tree before the second drop.")
setLocale("desctext6583", "<.>")
