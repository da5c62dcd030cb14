-- Sprite areas of the texture "map_back0", built by tools/spritegen from art/map_back/map_back0. Edit the art and rebuild.
local texture = "map_back0"
local area

area = createTextureInfoEx("map_back0")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.24609375, cu = 1, cv = 0.75390625, dx = 512, dy = 386, w = 1024, h = 772},
}, 0)
