-- Four stages of an explosion's smoke puff, growing tile by tile (read row by row from the top left).
return {
  name = "part_puffs",
  folder = "texture/particles",
  width = 64,
  cell = 32,
  painted_cells = true,
  sprites = {
    {area = "part_puffs", svg = "part_puffs.svg", anchor = {x = 16, y = 16}, frames = 4, parts = {{id = "puff", pivot = {x = 16, y = 16}, pulse = 0.4, freq = 0.5, phase = -0.25}}},
  },
}
