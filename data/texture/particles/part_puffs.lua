-- Sprite areas of the texture "part_puffs", built by tools/spritegen from art/particles/part_puffs. Edit the art and rebuild.
local texture = "part_puffs"
local area

area = createTextureInfoEx("part_puffs")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.5, cu = 0.5, cv = 0.5, dx = 16, dy = 16, w = 32, h = 32},
  {u = 0.5, v = 0.5, cu = 0.5, cv = 0.5, dx = 16, dy = 16, w = 32, h = 32},
  {u = 0, v = 0, cu = 0.5, cv = 0.5, dx = 16, dy = 16, w = 32, h = 32},
  {u = 0.5, v = 0, cu = 0.5, cv = 0.5, dx = 16, dy = 16, w = 32, h = 32},
}, 0)
