-- Sprite areas of the texture "level_signs", built by tools/spritegen from art/level_signs. Edit the art and rebuild.
local texture = "level_signs"
local area

area = createTextureInfoEx("target")
addTextureInfoExNodes(area, texture, {
  {u = 0.015625, v = 0.1484375, cu = 0.171875, cv = 0.265625, dx = 11, dy = 1, w = 22, h = 34},
  {u = 0.015625, v = 0.7109375, cu = 0.171875, cv = 0.2734375, dx = 11, dy = 0, w = 22, h = 35},
  {u = 0.203125, v = 0.1484375, cu = 0.171875, cv = 0.265625, dx = 11, dy = -1, w = 22, h = 34},
  {u = 0.015625, v = 0.7109375, cu = 0.171875, cv = 0.2734375, dx = 11, dy = 0, w = 22, h = 35},
  {u = 0.015625, v = 0.1484375, cu = 0.171875, cv = 0.265625, dx = 11, dy = 1, w = 22, h = 34},
  {u = 0.203125, v = 0.7109375, cu = 0.171875, cv = 0.2734375, dx = 11, dy = 3, w = 22, h = 35},
  {u = 0.390625, v = 0.1484375, cu = 0.171875, cv = 0.265625, dx = 11, dy = 3, w = 22, h = 34},
  {u = 0.203125, v = 0.7109375, cu = 0.171875, cv = 0.2734375, dx = 11, dy = 3, w = 22, h = 35},
}, 8)

area = createTextureInfoEx("progress")
addTextureInfoExNodes(area, texture, {
  {u = 0.578125, v = 0.3515625, cu = 0.328125, cv = 0.0625, dx = 21, dy = 4, w = 42, h = 8},
  {u = 0.015625, v = 0.0703125, cu = 0.328125, cv = 0.0625, dx = 21, dy = 4, w = 42, h = 8},
}, 0)

area = createTextureInfoEx("gui_arrow")
addTextureInfoExNodes(area, texture, {
  {u = 0.390625, v = 0.71875, cu = 0.265625, cv = 0.265625, dx = 18, dy = 18, w = 34, h = 34},
  {u = 0.671875, v = 0.71875, cu = 0.265625, cv = 0.265625, dx = 20, dy = 20, w = 34, h = 34},
  {u = 0.015625, v = 0.4296875, cu = 0.265625, cv = 0.265625, dx = 21, dy = 21, w = 34, h = 34},
  {u = 0.671875, v = 0.71875, cu = 0.265625, cv = 0.265625, dx = 20, dy = 20, w = 34, h = 34},
  {u = 0.390625, v = 0.71875, cu = 0.265625, cv = 0.265625, dx = 18, dy = 18, w = 34, h = 34},
  {u = 0.296875, v = 0.4296875, cu = 0.265625, cv = 0.265625, dx = 16, dy = 16, w = 34, h = 34},
  {u = 0.578125, v = 0.4296875, cu = 0.265625, cv = 0.265625, dx = 15, dy = 15, w = 34, h = 34},
  {u = 0.296875, v = 0.4296875, cu = 0.265625, cv = 0.265625, dx = 16, dy = 16, w = 34, h = 34},
}, 10)
