-- Sprite areas of the texture "level_signs", built by tools/spritegen from art/level_signs. Edit the art and rebuild.
local texture = "level_signs"
local area

area = createTextureInfoEx("target")
addTextureInfoExNodes(area, texture, {
  {u = 0.390625, v = 0.4375, cu = 0.171875, cv = 0.53125, dx = 11, dy = 1, w = 22, h = 34},
  {u = 0.015625, v = 0.421875, cu = 0.171875, cv = 0.546875, dx = 11, dy = 0, w = 22, h = 35},
  {u = 0.578125, v = 0.4375, cu = 0.171875, cv = 0.53125, dx = 11, dy = -1, w = 22, h = 34},
  {u = 0.015625, v = 0.421875, cu = 0.171875, cv = 0.546875, dx = 11, dy = 0, w = 22, h = 35},
  {u = 0.390625, v = 0.4375, cu = 0.171875, cv = 0.53125, dx = 11, dy = 1, w = 22, h = 34},
  {u = 0.203125, v = 0.421875, cu = 0.171875, cv = 0.546875, dx = 11, dy = 3, w = 22, h = 35},
  {u = 0.765625, v = 0.4375, cu = 0.171875, cv = 0.53125, dx = 11, dy = 3, w = 22, h = 34},
  {u = 0.203125, v = 0.421875, cu = 0.171875, cv = 0.546875, dx = 11, dy = 3, w = 22, h = 35},
}, 8)

area = createTextureInfoEx("progress")
addTextureInfoExNodes(area, texture, {
  {u = 0.015625, v = 0.265625, cu = 0.328125, cv = 0.125, dx = 21, dy = 4, w = 42, h = 8},
  {u = 0.359375, v = 0.265625, cu = 0.328125, cv = 0.125, dx = 21, dy = 4, w = 42, h = 8},
}, 0)
