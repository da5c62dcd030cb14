-- The achievement screens: the medals of the list and the pop-up, drawn whole (one frame each):
-- "achieve_normal" (a star), "achieve_bad" (a tumbling house), "achieve_boat" (a sailing boat),
-- "achieve_fire" (a flame), "achieve_lock" (a medal still to earn); "achieve_delim", the rule between
-- two entries of the list; "achieve_sheet", the paper the list lies on (a frame: 12 pixels of border).
return {
  name = "achievements",
  folder = "texture/gui",
  width = 512,
  padding = 2,
  sprites = {
    {area = "achieve_normal", svg = "normal.svg", anchor = {x = 32, y = 32}},
    {area = "achieve_bad", svg = "bad.svg", anchor = {x = 32, y = 32}},
    {area = "achieve_boat", svg = "boat.svg", anchor = {x = 32, y = 32}},
    {area = "achieve_fire", svg = "fire.svg", anchor = {x = 32, y = 32}},
    {area = "achieve_lock", svg = "lock.svg", anchor = {x = 32, y = 32}},
    {area = "achieve_delim", svg = "delim.svg", anchor = {x = 240, y = 6}},
    {area = "achieve_sheet", svg = "sheet.svg", anchor = {x = 0, y = 0}},
  },
}
