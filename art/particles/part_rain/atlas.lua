-- A rain streak along the texture's width: faint at its start, bright at its head.
return {
  name = "part_rain",
  folder = "texture/particles",
  width = 32,
  cell = 32,
  sprites = {
    {area = "part_rain", svg = "part_rain.svg", anchor = {x = 16, y = 16}},
  },
}
