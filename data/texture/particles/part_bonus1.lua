-- Sprite areas of the texture "part_bonus1", built by tools/spritegen from art/particles/part_bonus1. Edit the art and rebuild.
local texture = "part_bonus1"
local area

area = createTextureInfoEx("part_bonus1")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 32, dy = 32, w = 64, h = 64},
}, 0)
