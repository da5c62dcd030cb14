-- Sprite areas of the texture "part_shine", built by tools/spritegen from art/particles/part_shine. Edit the art and rebuild.
local texture = "part_shine"
local area

area = createTextureInfoEx("part_shine")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.875, cu = 1, cv = 0.125, dx = 8, dy = 8, w = 16, h = 16},
  {u = 0, v = 0.75, cu = 1, cv = 0.125, dx = 8, dy = 8, w = 16, h = 16},
  {u = 0, v = 0.625, cu = 1, cv = 0.125, dx = 8, dy = 8, w = 16, h = 16},
  {u = 0, v = 0.5, cu = 1, cv = 0.125, dx = 8, dy = 8, w = 16, h = 16},
  {u = 0, v = 0.375, cu = 1, cv = 0.125, dx = 8, dy = 8, w = 16, h = 16},
  {u = 0, v = 0.25, cu = 1, cv = 0.125, dx = 8, dy = 8, w = 16, h = 16},
  {u = 0, v = 0.125, cu = 1, cv = 0.125, dx = 8, dy = 8, w = 16, h = 16},
  {u = 0, v = 0, cu = 1, cv = 0.125, dx = 8, dy = 8, w = 16, h = 16},
}, 0)
