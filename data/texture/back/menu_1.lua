-- Sprite areas of the texture "menu_1", built by tools/spritegen from art/menu_scene/back/menu_1. Edit the art and rebuild.
local texture = "menu_1"
local area

area = createTextureInfoEx("menu_1")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 0, dy = 256, w = 1024, h = 256},
}, 0)
