-- Sprite areas of the texture "menu_back", built by tools/spritegen from art/menu_back. Edit the art and rebuild.
local texture = "menu_back"
local area

area = createTextureInfoEx("menu_back")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 0, dy = 512, w = 1024, h = 512},
}, 0)
