-- Sprite areas of the texture "ground", built by tools/spritegen from art/ground. Edit the art and rebuild.
local texture = "ground"
local area

area = createTextureInfoEx("ground_grass")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.2138671875, cu = 0.693359375, cv = 0.7841796875, dx = 42, dy = 3, w = 1420, h = 803},
}, 0)

area = createTextureInfoEx("road_edge")
addTextureInfoExNodes(area, texture, {
  {u = 0.6953125, v = 0.947265625, cu = 0.025390625, cv = 0.05078125, dx = 26, dy = 26, w = 52, h = 52},
}, 0)

area = createTextureInfoEx("road_dirt")
addTextureInfoExNodes(area, texture, {
  {u = 0.7216796875, v = 0.953125, cu = 0.0224609375, cv = 0.044921875, dx = 23, dy = 23, w = 46, h = 46},
}, 0)

area = createTextureInfoEx("road_track")
addTextureInfoExNodes(area, texture, {
  {u = 0.7451171875, v = 0.966796875, cu = 0.0224609375, cv = 0.03125, dx = 23, dy = 16, w = 46, h = 32},
}, 0)
