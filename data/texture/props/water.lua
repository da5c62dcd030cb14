-- Sprite areas of the texture "water", built by tools/spritegen from art/water. Edit the art and rebuild.
local texture = "water"
local area

area = createTextureInfoEx("water_bank")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.7578125, cu = 0.119140625, cv = 0.23828125, dx = 61, dy = 61, w = 122, h = 122},
}, 0)

area = createTextureInfoEx("water_shallow")
addTextureInfoExNodes(area, texture, {
  {u = 0.123046875, v = 0.8046875, cu = 0.095703125, cv = 0.19140625, dx = 49, dy = 49, w = 98, h = 98},
}, 0)

area = createTextureInfoEx("water_deep")
addTextureInfoExNodes(area, texture, {
  {u = 0.255859375, v = 0.41796875, cu = 0.072265625, cv = 0.14453125, dx = 37, dy = 37, w = 74, h = 74},
  {u = 0.330078125, v = 0.41796875, cu = 0.072265625, cv = 0.14453125, dx = 37, dy = 37, w = 74, h = 74},
  {u = 0.404296875, v = 0.41796875, cu = 0.072265625, cv = 0.14453125, dx = 37, dy = 37, w = 74, h = 74},
  {u = 0.330078125, v = 0.41796875, cu = 0.072265625, cv = 0.14453125, dx = 37, dy = 37, w = 74, h = 74},
  {u = 0.255859375, v = 0.41796875, cu = 0.072265625, cv = 0.14453125, dx = 37, dy = 37, w = 74, h = 74},
  {u = 0.478515625, v = 0.41796875, cu = 0.072265625, cv = 0.14453125, dx = 37, dy = 37, w = 74, h = 74},
  {u = 0.552734375, v = 0.41796875, cu = 0.072265625, cv = 0.14453125, dx = 37, dy = 37, w = 74, h = 74},
  {u = 0.478515625, v = 0.41796875, cu = 0.072265625, cv = 0.14453125, dx = 37, dy = 37, w = 74, h = 74},
}, 4)

area = createTextureInfoEx("water0")
addTextureInfoExNodes(area, texture, {
  {u = 0.220703125, v = 0.80859375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.34765625, v = 0.80859375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.474609375, v = 0.80859375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.34765625, v = 0.80859375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.220703125, v = 0.80859375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.6015625, v = 0.80859375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.728515625, v = 0.80859375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.6015625, v = 0.80859375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
}, 4)

area = createTextureInfoEx("water1")
addTextureInfoExNodes(area, texture, {
  {u = 0.85546875, v = 0.80859375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.001953125, v = 0.56640625, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.12890625, v = 0.56640625, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.001953125, v = 0.56640625, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.85546875, v = 0.80859375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.255859375, v = 0.56640625, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.3828125, v = 0.56640625, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.255859375, v = 0.56640625, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
}, 4)

area = createTextureInfoEx("water2")
addTextureInfoExNodes(area, texture, {
  {u = 0.509765625, v = 0.56640625, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.63671875, v = 0.56640625, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.763671875, v = 0.56640625, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.63671875, v = 0.56640625, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.509765625, v = 0.56640625, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.001953125, v = 0.375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.12890625, v = 0.375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
  {u = 0.001953125, v = 0.375, cu = 0.125, cv = 0.1875, dx = 0, dy = 96, w = 128, h = 96},
}, 4)

area = createTextureInfoEx("water_bridge")
addTextureInfoExNodes(area, texture, {
  {u = 0.626953125, v = 0.45703125, cu = 0.171875, cv = 0.10546875, dx = 88, dy = 28, w = 176, h = 54},
}, 0)
addBoundInfoExNodes(area, {{x = -88, y = -28}, {x = 88, y = -28}, {x = 88, y = 26}, {x = -88, y = 26}})
