-- The main menu's backdrop, drawn whole over the screen by the menu window's image control: the
-- picture fills its texture to the edges (no padding), so that none of the scene behind shows at
-- the window's edges.
return {
  name = "menu_back",
  folder = "texture/menu",
  width = 1024,
  padding = 0,
  sprites = {{area = "menu_back", svg = "menu_back.svg", anchor = {x = 0, y = 0}}},
}
