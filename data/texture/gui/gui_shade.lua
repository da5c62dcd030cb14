-- Sprite areas of the texture "gui_shade", built by tools/spritegen from art/msgbox/gui_shade. Edit the art and rebuild.
local texture = "gui_shade"
local area

area = createTextureInfoEx("gui_shade")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 16, dy = 16, w = 32, h = 32},
}, 0)
