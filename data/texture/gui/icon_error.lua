-- Sprite areas of the texture "icon_error", built by tools/spritegen from art/msgbox/icon_error. Edit the art and rebuild.
local texture = "icon_error"
local area

area = createTextureInfoEx("icon_error")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 64, dy = 64, w = 128, h = 128},
}, 0)
