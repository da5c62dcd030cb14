-- A flame tongue, white at its core; the fire presets tint it.
return {
  name = "part_flame",
  folder = "texture/particles",
  width = 32,
  cell = 32,
  painted_cells = true,
  sprites = {
    {area = "part_flame", svg = "part_flame.svg", anchor = {x = 16, y = 16}},
  },
}
