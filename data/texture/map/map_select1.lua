-- Sprite areas of the texture "map_select1", built by tools/spritegen from art/map_rings/map_select1. Edit the art and rebuild.
local texture = "map_select1"
local area

area = createTextureInfoEx("map_select1")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 64, dy = 64, w = 128, h = 128},
}, 0)
