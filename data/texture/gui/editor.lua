-- Sprite areas of the texture "editor", built by tools/spritegen from art/editor. Edit the art and rebuild.
local texture = "editor"
local area

area = createTextureInfoEx("editor_empty")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_info")
addTextureInfoExNodes(area, texture, {
  {u = 0.0625, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_freeze")
addTextureInfoExNodes(area, texture, {
  {u = 0.125, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_save")
addTextureInfoExNodes(area, texture, {
  {u = 0.1875, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_sort")
addTextureInfoExNodes(area, texture, {
  {u = 0.25, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_road")
addTextureInfoExNodes(area, texture, {
  {u = 0.3125, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_back")
addTextureInfoExNodes(area, texture, {
  {u = 0.375, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_level")
addTextureInfoExNodes(area, texture, {
  {u = 0.4375, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_road_add")
addTextureInfoExNodes(area, texture, {
  {u = 0.5, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_node")
addTextureInfoExNodes(area, texture, {
  {u = 0.5625, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_water")
addTextureInfoExNodes(area, texture, {
  {u = 0.625, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_land")
addTextureInfoExNodes(area, texture, {
  {u = 0.6875, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_prev")
addTextureInfoExNodes(area, texture, {
  {u = 0.75, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_next")
addTextureInfoExNodes(area, texture, {
  {u = 0.8125, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_level_down")
addTextureInfoExNodes(area, texture, {
  {u = 0.875, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_level_up")
addTextureInfoExNodes(area, texture, {
  {u = 0.9375, v = 0.5, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("editor_level_del")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 0.0625, cv = 0.5, dx = 32, dy = 32, w = 64, h = 64},
}, 0)
