-- Sprite areas of the texture "icon_info", built by tools/spritegen from art/msgbox/icon_info. Edit the art and rebuild.
local texture = "icon_info"
local area

area = createTextureInfoEx("icon_info")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 64, dy = 64, w = 128, h = 128},
}, 0)
