-- Sprite areas of the texture "menu_scene", built by tools/spritegen from art/menu_scene/decor. Edit the art and rebuild.
local texture = "menu_scene"
local area

area = createTextureInfoEx("menu_hills_far")
addTextureInfoExNodes(area, texture, {
  {u = 0.0849609375, v = 0.818359375, cu = 0.693359375, cv = 0.1796875, dx = 710, dy = 5, w = 1420, h = 184},
}, 0)

area = createTextureInfoEx("menu_hills_near")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.5263671875, cu = 0.693359375, cv = 0.1767578125, dx = 710, dy = 0, w = 1420, h = 181},
}, 0)

area = createTextureInfoEx("menu_station")
addTextureInfoExNodes(area, texture, {
  {u = 0.6953125, v = 0.52734375, cu = 0.1171875, cv = 0.17578125, dx = 120, dy = 0, w = 240, h = 180},
}, 0)

area = createTextureInfoEx("menu_tree")
addTextureInfoExNodes(area, texture, {
  {u = 0.8134765625, v = 0.52734375, cu = 0.0546875, cv = 0.17578125, dx = 54, dy = 0, w = 112, h = 180},
}, 0)

area = createTextureInfoEx("menu_pine")
addTextureInfoExNodes(area, texture, {
  {u = 0.044921875, v = 0.802734375, cu = 0.0390625, cv = 0.1953125, dx = 40, dy = 0, w = 80, h = 200},
}, 0)

area = createTextureInfoEx("menu_cloud")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.4013671875, cu = 0.1640625, cv = 0.123046875, dx = 160, dy = 66, w = 336, h = 126},
}, 0)

area = createTextureInfoEx("menu_bolt")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.705078125, cu = 0.04296875, cv = 0.29296875, dx = 40, dy = 150, w = 88, h = 300},
}, 0)
