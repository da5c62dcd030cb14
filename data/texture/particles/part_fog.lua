-- Sprite areas of the texture "part_fog", built by tools/spritegen from art/particles/part_fog. Edit the art and rebuild.
local texture = "part_fog"
local area

area = createTextureInfoEx("part_fog")
addTextureInfoExNodes(area, texture, {
  {u = 0.015625, v = 0.015625, cu = 0.96875, cv = 0.96875, dx = 31, dy = 31, w = 62, h = 62},
}, 0)
