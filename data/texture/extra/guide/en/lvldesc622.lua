-- The strategy guide's description of level 622: one paragraph a key, ended by "<.>".
setLocale("desctext6220", "Two campers are stuck behind a boulder at a frozen dawn, and their fire has nearly gone out.")
setLocale("desctext6221", "Keep the campers' fire fed from the lake hut, mend the road, clear the boulder and bring five people home with sixty wood.")
setLocale("desctext6222", "Tip: send the hut's worker to the fire at once. The village crew does the rest.")
setLocale("desctext6223", "<.>")
