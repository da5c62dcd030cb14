-- Sprite areas of the texture "thermometer", built by tools/spritegen from art/thermometer. Edit the art and rebuild.
local texture = "thermometer"
local area

area = createTextureInfoEx("thermo1_big_back")
addTextureInfoExNodes(area, texture, {
  {u = 0.015625, v = 0.203125, cu = 0.3125, cv = 0.78125, dx = 20, dy = 50, w = 40, h = 100},
}, 0)

area = createTextureInfoEx("thermo1_big_progress")
addTextureInfoExNodes(area, texture, {
  {u = 0.34375, v = 0.2890625, cu = 0.109375, cv = 0.6953125, dx = 7, dy = 41, w = 14, h = 89},
}, 0)

area = createTextureInfoEx("thermo1_small_back")
addTextureInfoExNodes(area, texture, {
  {u = 0.46875, v = 0.59375, cu = 0.15625, cv = 0.390625, dx = 10, dy = 25, w = 20, h = 50},
}, 0)

area = createTextureInfoEx("thermo1_small_progress")
addTextureInfoExNodes(area, texture, {
  {u = 0.640625, v = 0.6328125, cu = 0.0625, cv = 0.3515625, dx = 4, dy = 21, w = 8, h = 45},
}, 0)
