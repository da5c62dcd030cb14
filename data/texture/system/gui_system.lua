-- Sprite areas of the texture "gui_system", built by tools/spritegen from art/gui_system. Edit the art and rebuild.
local texture = "gui_system"
local area

area = createTextureInfoEx("gui_button")
addTextureInfoExNodes(area, texture, {
  {u = 0.0078125, v = 0.2421875, cu = 0.5, cv = 0.75, dx = 0, dy = 192, w = 128, h = 192},
}, 0)

area = createTextureInfoEx("gui_panel")
addTextureInfoExNodes(area, texture, {
  {u = 0.515625, v = 0.6171875, cu = 0.375, cv = 0.375, dx = 0, dy = 96, w = 96, h = 96},
}, 0)
