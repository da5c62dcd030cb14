-- Sprite areas of the texture "part_fog", built by tools/spritegen from art/particles/part_fog. Edit the art and rebuild.
local texture = "part_fog"
local area

area = createTextureInfoEx("part_fog")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 32, dy = 32, w = 64, h = 64},
}, 0)
