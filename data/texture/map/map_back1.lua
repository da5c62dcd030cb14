-- Sprite areas of the texture "map_back1", built by tools/spritegen from art/map_back/map_back1. Edit the art and rebuild.
local texture = "map_back1"
local area

area = createTextureInfoEx("map_back1")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.25, cu = 1, cv = 0.75, dx = 512, dy = 384, w = 1024, h = 768},
}, 0)
