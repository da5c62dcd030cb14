-- Sprite areas of the texture "extras_lvlimages6", built by tools/extrasart from the level files. Run "extrasart levels" again when a level changes or is added.
local texture = "extras_lvlimages6"
local area

area = createTextureInfoEx("lvlimage660")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage661")
addTextureInfoExNodes(area, texture, {
  {u = 0.197265625, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage662")
addTextureInfoExNodes(area, texture, {
  {u = 0.3935546875, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage663")
addTextureInfoExNodes(area, texture, {
  {u = 0.58984375, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage664")
addTextureInfoExNodes(area, texture, {
  {u = 0.7861328125, v = 0.556640625, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage665")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage666")
addTextureInfoExNodes(area, texture, {
  {u = 0.197265625, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage667")
addTextureInfoExNodes(area, texture, {
  {u = 0.3935546875, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage668")
addTextureInfoExNodes(area, texture, {
  {u = 0.58984375, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)

area = createTextureInfoEx("lvlimage669")
addTextureInfoExNodes(area, texture, {
  {u = 0.7861328125, v = 0.11328125, cu = 0.1953125, cv = 0.439453125, dx = 200, dy = 112.5, w = 400, h = 225},
}, 0)
