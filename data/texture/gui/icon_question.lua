-- Sprite areas of the texture "icon_question", built by tools/spritegen from art/msgbox/icon_question. Edit the art and rebuild.
local texture = "icon_question"
local area

area = createTextureInfoEx("icon_question")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 64, dy = 64, w = 128, h = 128},
}, 0)
