-- Sprite areas of the texture "camp", built by tools/spritegen from art/camp. Edit the art and rebuild.
local texture = "camp"
local area

area = createTextureInfoEx("bonfire")
addTextureInfoExNodes(area, texture, {
  {u = 0.00390625, v = 0.171875, cu = 0.10546875, cv = 0.796875, dx = 27, dy = 25, w = 54, h = 51},
}, 0)
addBoundInfoExNodes(area, {{x = -27, y = -25}, {x = 27, y = -25}, {x = 27, y = 26}, {x = -27, y = 26}})

area = createTextureInfoEx("generator")
addTextureInfoExNodes(area, texture, {
  {u = 0.11328125, v = 0.234375, cu = 0.109375, cv = 0.734375, dx = 27, dy = 13, w = 56, h = 47},
}, 0)
addBoundInfoExNodes(area, {{x = -27, y = -13}, {x = 29, y = -13}, {x = 29, y = 34}, {x = -27, y = 34}})

area = createTextureInfoEx("waterpump")
addTextureInfoExNodes(area, texture, {
  {u = 0.2265625, v = 0.265625, cu = 0.115234375, cv = 0.703125, dx = 31, dy = 13, w = 59, h = 45},
}, 0)
addBoundInfoExNodes(area, {{x = -31, y = -13}, {x = 28, y = -13}, {x = 28, y = 32}, {x = -31, y = 32}})
