-- A tile of the menu scene's backdrop (x 0, y 0 of the whole drawing, y down); the four tiles
-- share one drawing and cover the screen edge to edge.
return {
  name = "menu_1",
  folder = "texture/back",
  width = 1024,
  padding = 0,
  sprites = {{area = "menu_1", svg = "tile.svg", anchor = {x = 0, y = 0}}},
}
