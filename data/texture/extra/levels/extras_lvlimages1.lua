-- Sprite areas of the texture "extras_lvlimages1", built by tools/extrasart from the level files. Run "extrasart levels" again when a level changes or is added.
local texture = "extras_lvlimages1"
local area

area = createTextureInfoEx("lvlimage610")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage611")
addTextureInfoExNodes(area, texture, {
  {u = 0.197265625, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage612")
addTextureInfoExNodes(area, texture, {
  {u = 0.3935546875, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage613")
addTextureInfoExNodes(area, texture, {
  {u = 0.58984375, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage614")
addTextureInfoExNodes(area, texture, {
  {u = 0.7861328125, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage615")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage616")
addTextureInfoExNodes(area, texture, {
  {u = 0.197265625, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage617")
addTextureInfoExNodes(area, texture, {
  {u = 0.197265625, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage618")
addTextureInfoExNodes(area, texture, {
  {u = 0.197265625, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage619")
addTextureInfoExNodes(area, texture, {
  {u = 0.3935546875, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)
