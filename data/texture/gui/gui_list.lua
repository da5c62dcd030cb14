-- Sprite areas of the texture "gui_list", built by tools/spritegen from art/gui_list. Edit the art and rebuild.
local texture = "gui_list"
local area

area = createTextureInfoEx("gui_list_select")
addTextureInfoExNodes(area, texture, {
  {u = 0.03125, v = 0.21875, cu = 0.75, cv = 0.75, dx = 0, dy = 48, w = 48, h = 48},
}, 0)
