-- The strategy guide's description of level 640: one paragraph a key, ended by "<.>".
setLocale("desctext6400", "Fallen trees block every road through the pinewood, and every eighty seconds falling stars set two of them alight.")
setLocale("desctext6401", "Clear the trees and bring in four hundred and sixty wood. The firefighters put out what the stars light before the workers can clear it.")
setLocale("desctext6402", "Tip: start with the trees nearest the food. It pays for the ones further on.")
setLocale("desctext6403", "<.>")
