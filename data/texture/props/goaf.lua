-- Sprite areas of the texture "goaf", built by tools/spritegen from art/goaf. Edit the art and rebuild.
local texture = "goaf"
local area

area = createTextureInfoEx("goaf_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.40625, cu = 0.1044921875, cv = 0.578125, dx = 53, dy = 34, w = 107, h = 74},
  {u = 0.001953125, v = 0.40625, cu = 0.1044921875, cv = 0.578125, dx = 53, dy = 34, w = 107, h = 74},
  {u = 0.1083984375, v = 0.40625, cu = 0.1044921875, cv = 0.578125, dx = 53, dy = 34, w = 107, h = 74},
  {u = 0.21484375, v = 0.4140625, cu = 0.103515625, cv = 0.5703125, dx = 53, dy = 33, w = 106, h = 73},
  {u = 0.3203125, v = 0.46875, cu = 0.103515625, cv = 0.515625, dx = 53, dy = 33, w = 106, h = 66},
}, 0)
addBoundInfoExNodes(area, {{x = -53, y = -34}, {x = 54, y = -34}, {x = 54, y = 40}, {x = -53, y = 40}})

area = createTextureInfoEx("goaf")
addTextureInfoExNodes(area, texture, {
  {u = 0.3203125, v = 0.46875, cu = 0.103515625, cv = 0.515625, dx = 53, dy = 33, w = 106, h = 66},
}, 0)
addBoundInfoExNodes(area, {{x = -53, y = -33}, {x = 53, y = -33}, {x = 53, y = 33}, {x = -53, y = 33}})
