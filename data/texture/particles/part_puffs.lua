-- Sprite areas of the texture "part_puffs", built by tools/spritegen from art/particles/part_puffs. Edit the art and rebuild.
local texture = "part_puffs"
local area

area = createTextureInfoEx("part_puffs")
addTextureInfoExNodes(area, texture, {
  {u = 0.140625, v = 0.640625, cu = 0.21875, cv = 0.21875, dx = 7, dy = 7, w = 14, h = 14},
  {u = 0.625, v = 0.625, cu = 0.25, cv = 0.25, dx = 8, dy = 8, w = 16, h = 16},
  {u = 0.078125, v = 0.078125, cu = 0.34375, cv = 0.34375, dx = 11, dy = 11, w = 22, h = 22},
  {u = 0.53125, v = 0.03125, cu = 0.4375, cv = 0.4375, dx = 14, dy = 14, w = 28, h = 28},
}, 0)
