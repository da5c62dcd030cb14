-- A tile of the menu scene's backdrop (x 1024, y 256 of the whole drawing, y down); the four tiles
-- share one drawing and cover the screen edge to edge.
return {
  name = "menu_2",
  folder = "texture/back",
  width = 512,
  padding = 0,
  sprites = {{area = "menu_2", svg = "tile.svg", anchor = {x = 0, y = 0}}},
}
