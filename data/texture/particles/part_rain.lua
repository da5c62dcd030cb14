-- Sprite areas of the texture "part_rain", built by tools/spritegen from art/particles/part_rain. Edit the art and rebuild.
local texture = "part_rain"
local area

area = createTextureInfoEx("part_rain")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 16, dy = 16, w = 32, h = 32},
}, 0)
