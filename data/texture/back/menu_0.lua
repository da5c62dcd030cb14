-- Sprite areas of the texture "menu_0", built by tools/spritegen from art/menu_scene/back/menu_0. Edit the art and rebuild.
local texture = "menu_0"
local area

area = createTextureInfoEx("menu_0")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 0, dy = 512, w = 1024, h = 512},
}, 0)
