-- The main menu's backdrop.
return {
  name = "menu_back",
  folder = "texture/menu",
  width = 1024,
  padding = 2,
  sprites = {{area = "menu_back", svg = "menu_back.svg", anchor = {x = 0, y = 0}}},
}
