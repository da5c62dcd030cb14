-- A snow flake: a soft white dot, drawn whole by the snow particles.
return {
  name = "part_snow",
  folder = "texture/particles",
  width = 32,
  cell = 32,
  sprites = {
    {area = "part_snow", svg = "part_snow.svg", anchor = {x = 16, y = 16}},
  },
}
