-- Sprite areas of the texture "map_hint", built by tools/spritegen from art/map_gui/map_hint. Edit the art and rebuild.
local texture = "map_hint"
local area

area = createTextureInfoEx("map_hint")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 32, dy = 32, w = 64, h = 64},
}, 0)
