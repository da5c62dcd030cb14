-- Sprite areas of the texture "part_snow", built by tools/spritegen from art/particles/part_snow. Edit the art and rebuild.
local texture = "part_snow"
local area

area = createTextureInfoEx("part_snow")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 16, dy = 16, w = 32, h = 32},
}, 0)
