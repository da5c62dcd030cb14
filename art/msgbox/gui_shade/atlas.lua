-- The veil a message box lays over the screen behind it, stretched whole.
return {
  name = "gui_shade",
  folder = "texture/gui",
  width = 32,
  cell = 32,
  sprites = {{area = "gui_shade", svg = "gui_shade.svg", anchor = {x = 16, y = 16}}},
}
