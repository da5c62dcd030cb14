-- Sprite areas of the texture "extras_lvlimages0", built by tools/extrasart from the level files. Run "extrasart levels" again when a level changes or is added.
local texture = "extras_lvlimages0"
local area

area = createTextureInfoEx("lvlimage600")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage601")
addTextureInfoExNodes(area, texture, {
  {u = 0.197265625, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage602")
addTextureInfoExNodes(area, texture, {
  {u = 0.3935546875, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage603")
addTextureInfoExNodes(area, texture, {
  {u = 0.58984375, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage604")
addTextureInfoExNodes(area, texture, {
  {u = 0.7861328125, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage605")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage606")
addTextureInfoExNodes(area, texture, {
  {u = 0.197265625, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage607")
addTextureInfoExNodes(area, texture, {
  {u = 0.3935546875, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage608")
addTextureInfoExNodes(area, texture, {
  {u = 0.58984375, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage609")
addTextureInfoExNodes(area, texture, {
  {u = 0.7861328125, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)
