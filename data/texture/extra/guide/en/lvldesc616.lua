-- The strategy guide's description of level 616: one paragraph a key, ended by "<.>".
setLocale("desctext6160", "The great fire: the flames spread fast among the trees and houses, and people are cut off behind them.")
setLocale("desctext6161", "Free the people who are trapped, cure the sick, save the two farm houses and put out every fire.")
setLocale("desctext6162", "Tip: the fire spreads every few seconds here. Clear a way to the people first, then turn on the flames.")
setLocale("desctext6163", "<.>")
