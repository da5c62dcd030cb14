-- Sprite areas of the texture "extras_art", built by tools/spritegen from art/extras_art. Edit the art and rebuild.
local texture = "extras_art"
local area

area = createTextureInfoEx("artconcept_0")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.822265625, cu = 0.3125, cv = 0.17578125, dx = 160, dy = 90, w = 320, h = 180},
}, 0)

area = createTextureInfoEx("artconcept_1")
addTextureInfoExNodes(area, texture, {
  {u = 0.31640625, v = 0.822265625, cu = 0.3125, cv = 0.17578125, dx = 160, dy = 90, w = 320, h = 180},
}, 0)

area = createTextureInfoEx("artconcept_2")
addTextureInfoExNodes(area, texture, {
  {u = 0.630859375, v = 0.822265625, cu = 0.3125, cv = 0.17578125, dx = 160, dy = 90, w = 320, h = 180},
}, 0)

area = createTextureInfoEx("artconcept_3")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.64453125, cu = 0.3125, cv = 0.17578125, dx = 160, dy = 90, w = 320, h = 180},
}, 0)

area = createTextureInfoEx("artconcept_4")
addTextureInfoExNodes(area, texture, {
  {u = 0.31640625, v = 0.64453125, cu = 0.3125, cv = 0.17578125, dx = 160, dy = 90, w = 320, h = 180},
}, 0)

area = createTextureInfoEx("artconcept_5")
addTextureInfoExNodes(area, texture, {
  {u = 0.630859375, v = 0.64453125, cu = 0.3125, cv = 0.17578125, dx = 160, dy = 90, w = 320, h = 180},
}, 0)

area = createTextureInfoEx("artconcept_6")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.466796875, cu = 0.3125, cv = 0.17578125, dx = 160, dy = 90, w = 320, h = 180},
}, 0)

area = createTextureInfoEx("artconcept_7")
addTextureInfoExNodes(area, texture, {
  {u = 0.31640625, v = 0.466796875, cu = 0.3125, cv = 0.17578125, dx = 160, dy = 90, w = 320, h = 180},
}, 0)

area = createTextureInfoEx("artconcept_8")
addTextureInfoExNodes(area, texture, {
  {u = 0.630859375, v = 0.466796875, cu = 0.3125, cv = 0.17578125, dx = 160, dy = 90, w = 320, h = 180},
}, 0)
