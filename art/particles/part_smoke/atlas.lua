-- A smoke puff: soft overlapping billows in light grey, tinted by the presets.
return {
  name = "part_smoke",
  folder = "texture/particles",
  width = 64,
  cell = 64,
  painted_cells = true,
  sprites = {
    {area = "part_smoke", svg = "part_smoke.svg", anchor = {x = 32, y = 32}},
  },
}
