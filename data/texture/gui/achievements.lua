-- Sprite areas of the texture "achievements", built by tools/spritegen from art/achievements. Edit the art and rebuild.
local texture = "achievements"
local area

area = createTextureInfoEx("achieve_normal")
addTextureInfoExNodes(area, texture, {
  {u = 0.00390625, v = 0.484375, cu = 0.125, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("achieve_bad")
addTextureInfoExNodes(area, texture, {
  {u = 0.1328125, v = 0.484375, cu = 0.125, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("achieve_boat")
addTextureInfoExNodes(area, texture, {
  {u = 0.26171875, v = 0.484375, cu = 0.125, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("achieve_fire")
addTextureInfoExNodes(area, texture, {
  {u = 0.390625, v = 0.484375, cu = 0.125, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("achieve_lock")
addTextureInfoExNodes(area, texture, {
  {u = 0.51953125, v = 0.484375, cu = 0.125, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("achieve_delim")
addTextureInfoExNodes(area, texture, {
  {u = 0.00390625, v = 0.375, cu = 0.93359375, cv = 0.09375, dx = 239, dy = 6, w = 478, h = 12},
}, 0)

area = createTextureInfoEx("achieve_sheet")
addTextureInfoExNodes(area, texture, {
  {u = 0.6484375, v = 0.484375, cu = 0.125, cv = 0.5, dx = 0, dy = 64, w = 64, h = 64},
}, 0)
