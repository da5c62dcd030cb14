-- A layer of the map's water, scrolled across its quads: a texture of its own that repeats.
return {
  name = "map_water1",
  folder = "texture/map",
  width = 256,
  cell = 256,
  sprites = {{area = "map_water1", svg = "water.svg", anchor = {x = 128, y = 128}}},
}
