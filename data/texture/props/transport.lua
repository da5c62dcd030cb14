-- Sprite areas of the texture "transport", built by tools/spritegen from art/transport. Edit the art and rebuild.
local texture = "transport"
local area

area = createTextureInfoEx("plane")
addTextureInfoExNodes(area, texture, {
  {u = 0.033203125, v = 0.798828125, cu = 0.146484375, cv = 0.197265625, dx = 77, dy = 40, w = 150, h = 101},
}, 0)

area = createTextureInfoEx("plane_shadow")
addTextureInfoExNodes(area, texture, {
  {u = 0.181640625, v = 0.802734375, cu = 0.14453125, cv = 0.193359375, dx = 76, dy = 38, w = 148, h = 99},
}, 0)

area = createTextureInfoEx("delivery_package")
addTextureInfoExNodes(area, texture, {
  {u = 0.8896484375, v = 0.841796875, cu = 0.052734375, cv = 0.154296875, dx = 27, dy = 85, w = 54, h = 79},
  {u = 0.8330078125, v = 0.83984375, cu = 0.0546875, cv = 0.15625, dx = 28, dy = 85, w = 56, h = 80},
  {u = 0.7744140625, v = 0.83984375, cu = 0.056640625, cv = 0.15625, dx = 29, dy = 85, w = 58, h = 80},
  {u = 0.8330078125, v = 0.83984375, cu = 0.0546875, cv = 0.15625, dx = 28, dy = 85, w = 56, h = 80},
  {u = 0.8896484375, v = 0.841796875, cu = 0.052734375, cv = 0.154296875, dx = 27, dy = 85, w = 54, h = 79},
  {u = 0.142578125, v = 0.640625, cu = 0.05078125, cv = 0.15234375, dx = 26, dy = 85, w = 52, h = 78},
  {u = 0.1953125, v = 0.640625, cu = 0.05078125, cv = 0.15234375, dx = 26, dy = 85, w = 52, h = 78},
  {u = 0.142578125, v = 0.640625, cu = 0.05078125, cv = 0.15234375, dx = 26, dy = 85, w = 52, h = 78},
}, 8)

area = createTextureInfoEx("delivery_place0")
addTextureInfoExNodes(area, texture, {
  {u = 0.642578125, v = 0.83984375, cu = 0.1298828125, cv = 0.15625, dx = 65, dy = 60, w = 133, h = 80},
}, 0)
addBoundInfoExNodes(area, {{x = -65, y = -60}, {x = 68, y = -60}, {x = 68, y = 20}, {x = -65, y = 20}})

area = createTextureInfoEx("delivery_place_hl")
addTextureInfoExNodes(area, texture, {
  {u = 0.248046875, v = 0.6484375, cu = 0.130859375, cv = 0.14453125, dx = 67, dy = 37, w = 134, h = 74},
  {u = 0.001953125, v = 0.640625, cu = 0.138671875, cv = 0.15234375, dx = 71, dy = 39, w = 142, h = 78},
  {u = 0.49609375, v = 0.8359375, cu = 0.14453125, cv = 0.16015625, dx = 74, dy = 41, w = 148, h = 82},
  {u = 0.34765625, v = 0.8359375, cu = 0.146484375, cv = 0.16015625, dx = 75, dy = 41, w = 150, h = 82},
  {u = 0.49609375, v = 0.8359375, cu = 0.14453125, cv = 0.16015625, dx = 74, dy = 41, w = 148, h = 82},
  {u = 0.001953125, v = 0.640625, cu = 0.138671875, cv = 0.15234375, dx = 71, dy = 39, w = 142, h = 78},
  {u = 0.248046875, v = 0.6484375, cu = 0.130859375, cv = 0.14453125, dx = 67, dy = 37, w = 134, h = 74},
  {u = 0.380859375, v = 0.65625, cu = 0.123046875, cv = 0.13671875, dx = 63, dy = 35, w = 126, h = 70},
  {u = 0.505859375, v = 0.6640625, cu = 0.1171875, cv = 0.12890625, dx = 60, dy = 33, w = 120, h = 66},
  {u = 0.625, v = 0.6640625, cu = 0.115234375, cv = 0.12890625, dx = 59, dy = 33, w = 118, h = 66},
  {u = 0.505859375, v = 0.6640625, cu = 0.1171875, cv = 0.12890625, dx = 60, dy = 33, w = 120, h = 66},
  {u = 0.380859375, v = 0.65625, cu = 0.123046875, cv = 0.13671875, dx = 63, dy = 35, w = 126, h = 70},
}, 10)

area = createTextureInfoEx("beacon")
addTextureInfoExNodes(area, texture, {
  {u = 0.79296875, v = 0.521484375, cu = 0.02734375, cv = 0.115234375, dx = 14, dy = 55, w = 28, h = 59},
  {u = 0.822265625, v = 0.521484375, cu = 0.02734375, cv = 0.115234375, dx = 14, dy = 55, w = 28, h = 59},
}, 0)

area = createTextureInfoEx("train")
addTextureInfoExNodes(area, texture, {
  {u = 0.8544921875, v = 0.66796875, cu = 0.1005859375, cv = 0.125, dx = 52, dy = 32, w = 103, h = 64},
  {u = 0.001953125, v = 0.51171875, cu = 0.1005859375, cv = 0.125, dx = 51, dy = 32, w = 103, h = 64},
  {u = 0.5751953125, v = 0.513671875, cu = 0.0986328125, cv = 0.123046875, dx = 51, dy = 32, w = 101, h = 63},
  {u = 0.4736328125, v = 0.513671875, cu = 0.099609375, cv = 0.123046875, dx = 51, dy = 32, w = 102, h = 63},
  {u = 0.7421875, v = 0.6640625, cu = 0.1103515625, cv = 0.12890625, dx = 56, dy = 32, w = 113, h = 66},
}, 0)

area = createTextureInfoEx("rail")
addTextureInfoExNodes(area, texture, {
  {u = 0.14453125, v = 0.421875, cu = 0.064453125, cv = 0.0859375, dx = 33, dy = 22, w = 66, h = 44},
}, 0)

area = createTextureInfoEx("railstation0_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.8515625, v = 0.5234375, cu = 0.111328125, cv = 0.11328125, dx = 59, dy = 13, w = 114, h = 58},
  {u = 0.67578125, v = 0.515625, cu = 0.115234375, cv = 0.12109375, dx = 61, dy = 15, w = 118, h = 62},
  {u = 0.001953125, v = 0.39453125, cu = 0.111328125, cv = 0.11328125, dx = 59, dy = 13, w = 114, h = 58},
  {u = 0.1044921875, v = 0.513671875, cu = 0.12109375, cv = 0.123046875, dx = 66, dy = 13, w = 124, h = 63},
  {u = 0.2275390625, v = 0.513671875, cu = 0.12109375, cv = 0.123046875, dx = 66, dy = 13, w = 124, h = 63},
}, 0)
addBoundInfoExNodes(area, {{x = -66, y = -15}, {x = 58, y = -15}, {x = 58, y = 50}, {x = -66, y = 50}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = 8, y = -12}})

area = createTextureInfoEx("railstation0")
addTextureInfoExNodes(area, texture, {
  {u = 0.3505859375, v = 0.513671875, cu = 0.12109375, cv = 0.123046875, dx = 66, dy = 13, w = 124, h = 63},
}, 0)
addBoundInfoExNodes(area, {{x = -66, y = -13}, {x = 58, y = -13}, {x = 58, y = 50}, {x = -66, y = 50}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = 8, y = -12}})

area = createTextureInfoEx("thermo0_big_back")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.796875, cu = 0.029296875, cv = 0.19921875, dx = 13, dy = -5, w = 30, h = 102},
}, 0)

area = createTextureInfoEx("thermo0_big_progress")
addTextureInfoExNodes(area, texture, {
  {u = 0.328125, v = 0.814453125, cu = 0.017578125, cv = 0.181640625, dx = 9, dy = -9, w = 18, h = 93},
}, 0)

area = createTextureInfoEx("thermo0_small_back")
addTextureInfoExNodes(area, texture, {
  {u = 0.115234375, v = 0.40625, cu = 0.015625, cv = 0.1015625, dx = 7, dy = 26, w = 16, h = 52},
}, 0)

area = createTextureInfoEx("thermo0_small_progress")
addTextureInfoExNodes(area, texture, {
  {u = 0.1328125, v = 0.416015625, cu = 0.009765625, cv = 0.091796875, dx = 5, dy = 24, w = 10, h = 47},
}, 0)
