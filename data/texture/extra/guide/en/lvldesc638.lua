-- The strategy guide's description of level 638: one paragraph a key, ended by "<.>".
setLocale("desctext6380", "The timber and the gold of the old quarry lie at the ends of muddy tracks, too heavy to carry.")
setLocale("desctext6381", "Gather fuel in the fields, clear the fallen trees and let the off-road vehicle bring home one hundred and sixty wood and eighty gold.")
setLocale("desctext6382", "Tip: every load takes eighty fuel. Pick up the bonus to speed the vehicle through the mud.")
setLocale("desctext6383", "<.>")
