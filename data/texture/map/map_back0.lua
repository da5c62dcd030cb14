-- Sprite areas of the texture "map_back0", built by tools/spritegen from art/map_back/map_back0. Edit the art and rebuild.
local texture = "map_back0"
local area

area = createTextureInfoEx("map_back0")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.25, cu = 0.95703125, cv = 0.75, dx = 468, dy = 384, w = 980, h = 768},
}, 0)
