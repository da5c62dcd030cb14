-- A ring round the selected level point, drawn turned: a texture of its own, whose clear margins
-- the turned corners of its quad sample.
return {
  name = "map_select1",
  folder = "texture/map",
  width = 128,
  cell = 128,
  sprites = {{area = "map_select1", svg = "ring.svg", anchor = {x = 64, y = 64}}},
}
