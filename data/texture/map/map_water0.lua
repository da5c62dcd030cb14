-- Sprite areas of the texture "map_water0", built by tools/spritegen from art/map_water/map_water0. Edit the art and rebuild.
local texture = "map_water0"
local area

area = createTextureInfoEx("map_water0")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 128, dy = 128, w = 256, h = 256},
}, 0)
