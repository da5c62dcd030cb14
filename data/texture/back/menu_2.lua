-- Sprite areas of the texture "menu_2", built by tools/spritegen from art/menu_scene/back/menu_2. Edit the art and rebuild.
local texture = "menu_2"
local area

area = createTextureInfoEx("menu_2")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 0, dy = 512, w = 512, h = 512},
}, 0)
