-- The strategy guide's description of level 634: one paragraph a key, ended by "<.>".
setLocale("desctext6340", "A landslide buried the sheds by the lake and swept three bathers out into the water.")
setLocale("desctext6341", "Let the rescue dog search the heaps and swim the bathers to the beach, bring all six home and gather eighty food.")
setLocale("desctext6342", "Tip: each search costs forty bones. Pick up the bones about the village, and move the boulder to reach the eastern shed.")
setLocale("desctext6343", "<.>")
