-- Sprite areas of the texture "camp", built by tools/spritegen from art/camp. Edit the art and rebuild.
local texture = "camp"
local area

area = createTextureInfoEx("bonfire")
addTextureInfoExNodes(area, texture, {
  {u = 0.00390625, v = 0.171875, cu = 0.10546875, cv = 0.796875, dx = 27, dy = 25, w = 54, h = 51},
}, 0)
addBoundInfoExNodes(area, {{x = -27, y = -25}, {x = 27, y = -25}, {x = 27, y = 26}, {x = -27, y = 26}})
