-- The message box's icon for notes.
return {
  name = "icon_info",
  folder = "texture/gui",
  width = 128,
  cell = 128,
  sprites = {{area = "icon_info", svg = "icon_info.svg", anchor = {x = 64, y = 64}}},
}
