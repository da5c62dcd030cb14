-- Sprite areas of the texture "gui_check", built by tools/spritegen from art/gui_check. Edit the art and rebuild.
local texture = "gui_check"
local area

area = createTextureInfoEx("gui_check")
addTextureInfoExNodes(area, texture, {
  {u = 0.015625, v = 0.359375, cu = 0.625, cv = 0.625, dx = 0, dy = 80, w = 80, h = 80},
}, 0)
