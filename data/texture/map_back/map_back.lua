-- Sprite areas of the texture "map_back", built by tools/spritegen from art/map_back. Edit the art and rebuild.
local texture = "map_back"
local area

area = createTextureInfoEx("map_back")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.185546875, cu = 0.73681640625, cv = 0.814453125, dx = 1526, dy = 425, w = 3018, h = 834},
}, 0)
