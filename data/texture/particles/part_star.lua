-- Sprite areas of the texture "part_star", built by tools/spritegen from art/particles/part_star. Edit the art and rebuild.
local texture = "part_star"
local area

area = createTextureInfoEx("part_star")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 16, dy = 16, w = 32, h = 32},
}, 0)
