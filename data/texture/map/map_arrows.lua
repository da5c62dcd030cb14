-- Sprite areas of the texture "map_arrows", built by tools/spritegen from art/map_gui/map_arrows. Edit the art and rebuild.
local texture = "map_arrows"
local area

area = createTextureInfoEx("map_arrow_left")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 0.5, cv = 1, dx = 32, dy = 32, w = 64, h = 64},
}, 0)

area = createTextureInfoEx("map_arrow_right")
addTextureInfoExNodes(area, texture, {
  {u = 0.5, v = 0, cu = 0.5, cv = 1, dx = 32, dy = 32, w = 64, h = 64},
}, 0)
