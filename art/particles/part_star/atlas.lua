-- A star sparkle: four soft points round a bright core, drawn whole by stars and sparks.
return {
  name = "part_star",
  folder = "texture/particles",
  width = 32,
  cell = 32,
  sprites = {
    {area = "part_star", svg = "part_star.svg", anchor = {x = 16, y = 16}},
  },
}
