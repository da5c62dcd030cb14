-- The soft bright core of a bonus's glow. Drawn whole over the bonus, turned by its texture coordinates.
return {
  name = "part_bonus2",
  folder = "texture/particles",
  width = 64,
  cell = 64,
  sprites = {
    {area = "part_bonus2", svg = "part_bonus2.svg", anchor = {x = 32, y = 32}},
  },
}
