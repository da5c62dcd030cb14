-- The broad rays of a bonus's glow, white so that each layer's colour tints them; clear at the edges, which show when the layer turns. Drawn whole over the bonus, turned by its texture coordinates.
return {
  name = "part_bonus0",
  folder = "texture/particles",
  width = 64,
  cell = 64,
  sprites = {
    {area = "part_bonus0", svg = "part_bonus0.svg", anchor = {x = 32, y = 32}},
  },
}
