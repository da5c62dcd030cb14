-- Sprite areas of the texture "menu_back", built by tools/spritegen from art/menu_back. Edit the art and rebuild.
local texture = "menu_back"
local area

area = createTextureInfoEx("menu_back")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.00390625, cu = 0.99609375, cv = 0.9921875, dx = 0, dy = 508, w = 1020, h = 508},
}, 0)
