-- Sprite areas of the texture "effects", built by tools/spritegen from art/effects. Edit the art and rebuild.
local texture = "effects"
local area

area = createTextureInfoEx("effect_firework")
addTextureInfoExNodes(area, texture, {
  {u = 0.4296875, v = 0.28125, cu = 0.09375, cv = 0.1875, dx = 12, dy = 12, w = 24, h = 24},
  {u = 0.53125, v = 0.28125, cu = 0.09375, cv = 0.1875, dx = 12, dy = 12, w = 24, h = 24},
  {u = 0.6328125, v = 0.296875, cu = 0.0859375, cv = 0.171875, dx = 11, dy = 11, w = 22, h = 22},
  {u = 0.3125, v = 0.25, cu = 0.109375, cv = 0.21875, dx = 14, dy = 14, w = 28, h = 28},
  {u = 0.1640625, v = 0.1875, cu = 0.140625, cv = 0.28125, dx = 18, dy = 18, w = 36, h = 36},
  {u = 0.703125, v = 0.640625, cu = 0.171875, cv = 0.34375, dx = 22, dy = 22, w = 44, h = 44},
  {u = 0.4921875, v = 0.578125, cu = 0.203125, cv = 0.40625, dx = 26, dy = 26, w = 52, h = 52},
  {u = 0.265625, v = 0.546875, cu = 0.21875, cv = 0.4375, dx = 28, dy = 28, w = 56, h = 56},
}, 16)

area = createTextureInfoEx("meteor0")
addTextureInfoExNodes(area, texture, {
  {u = 0.0078125, v = 0.171875, cu = 0.1484375, cv = 0.296875, dx = 19, dy = 19, w = 38, h = 38},
}, 0)

area = createTextureInfoEx("effect_ember")
addTextureInfoExNodes(area, texture, {
  {u = 0.0078125, v = 0.484375, cu = 0.25, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)
