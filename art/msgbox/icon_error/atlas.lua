-- The message box's icon for errors.
return {
  name = "icon_error",
  folder = "texture/gui",
  width = 128,
  cell = 128,
  sprites = {{area = "icon_error", svg = "icon_error.svg", anchor = {x = 64, y = 64}}},
}
