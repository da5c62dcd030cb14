-- Sprite areas of the texture "menu_3", built by tools/spritegen from art/menu_scene/back/menu_3. Edit the art and rebuild.
local texture = "menu_3"
local area

area = createTextureInfoEx("menu_3")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 0, dy = 256, w = 512, h = 256},
}, 0)
