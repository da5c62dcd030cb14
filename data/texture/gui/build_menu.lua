-- Sprite areas of the texture "build_menu", built by tools/spritegen from art/build_menu. Edit the art and rebuild.
local texture = "build_menu"
local area

area = createTextureInfoEx("ring_button")
addTextureInfoExNodes(area, texture, {
  {u = 0.0078125, v = 0.40234375, cu = 0.2421875, cv = 0.59375, dx = -1, dy = 304, w = 62, h = 304},
}, 0)

area = createTextureInfoEx("ring_plain")
addTextureInfoExNodes(area, texture, {
  {u = 0.2578125, v = 0.40234375, cu = 0.2421875, cv = 0.59375, dx = -1, dy = 304, w = 62, h = 304},
}, 0)

area = createTextureInfoEx("option_lock")
addTextureInfoExNodes(area, texture, {
  {u = 0.5078125, v = 0.861328125, cu = 0.2265625, cv = 0.134765625, dx = -3, dy = 76, w = 58, h = 69},
}, 0)

area = createTextureInfoEx("option_sawmill")
addTextureInfoExNodes(area, texture, {
  {u = 0.7421875, v = 0.90234375, cu = 0.1875, cv = 0.09375, dx = -1, dy = 49, w = 48, h = 48},
}, 0)

area = createTextureInfoEx("option_burger")
addTextureInfoExNodes(area, texture, {
  {u = 0.0078125, v = 0.3046875, cu = 0.1875, cv = 0.09375, dx = -1, dy = 49, w = 48, h = 48},
}, 0)

area = createTextureInfoEx("option_house")
addTextureInfoExNodes(area, texture, {
  {u = 0.203125, v = 0.3046875, cu = 0.1875, cv = 0.09375, dx = -1, dy = 49, w = 48, h = 48},
}, 0)

area = createTextureInfoEx("option_derrick")
addTextureInfoExNodes(area, texture, {
  {u = 0.3984375, v = 0.3046875, cu = 0.1875, cv = 0.09375, dx = -1, dy = 49, w = 48, h = 48},
}, 0)

area = createTextureInfoEx("option_dogfood")
addTextureInfoExNodes(area, texture, {
  {u = 0.59375, v = 0.3046875, cu = 0.1875, cv = 0.09375, dx = -1, dy = 49, w = 48, h = 48},
}, 0)

area = createTextureInfoEx("option_update")
addTextureInfoExNodes(area, texture, {
  {u = 0.7890625, v = 0.3046875, cu = 0.1875, cv = 0.09375, dx = -1, dy = 49, w = 48, h = 48},
}, 0)

area = createTextureInfoEx("option_destroy")
addTextureInfoExNodes(area, texture, {
  {u = 0.0078125, v = 0.20703125, cu = 0.1875, cv = 0.09375, dx = -1, dy = 49, w = 48, h = 48},
}, 0)
