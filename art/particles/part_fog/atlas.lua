-- A fog bank: one very soft wide blob.
return {
  name = "part_fog",
  folder = "texture/particles",
  width = 64,
  cell = 64,
  painted_cells = true,
  sprites = {
    {area = "part_fog", svg = "part_fog.svg", anchor = {x = 32, y = 32}},
  },
}
