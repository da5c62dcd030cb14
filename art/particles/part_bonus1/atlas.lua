-- The thin rays of a bonus's glow, twelve of them, white and fading outwards. Drawn whole over the bonus, turned by its texture coordinates.
return {
  name = "part_bonus1",
  folder = "texture/particles",
  width = 64,
  cell = 64,
  sprites = {
    {area = "part_bonus1", svg = "part_bonus1.svg", anchor = {x = 32, y = 32}},
  },
}
