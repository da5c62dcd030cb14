-- Sprite areas of the texture "level_gui", built by tools/spritegen from art/level_gui. Edit the art and rebuild.
local texture = "level_gui"
local area

area = createTextureInfoEx("gui_bonus_back")
addTextureInfoExNodes(area, texture, {
  {u = 0.2890625, v = 0.53125, cu = 0.2265625, cv = 0.453125, dx = 29, dy = 29, w = 58, h = 58},
}, 0)

area = createTextureInfoEx("gui_bonus_progress")
addTextureInfoExNodes(area, texture, {
  {u = 0.7578125, v = 0.546875, cu = 0.21875, cv = 0.4375, dx = 28, dy = 28, w = 56, h = 56},
}, 0)

area = createTextureInfoEx("gui_bonus_glass")
addTextureInfoExNodes(area, texture, {
  {u = 0.5234375, v = 0.53125, cu = 0.2265625, cv = 0.453125, dx = 29, dy = 29, w = 58, h = 58},
}, 0)

area = createTextureInfoEx("finish_star")
addTextureInfoExNodes(area, texture, {
  {u = 0.0078125, v = 0.4375, cu = 0.2734375, cv = 0.546875, dx = 35, dy = 35, w = 70, h = 70},
}, 0)
