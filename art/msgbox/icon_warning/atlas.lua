-- The message box's icon for warnings.
return {
  name = "icon_warning",
  folder = "texture/gui",
  width = 128,
  cell = 128,
  sprites = {{area = "icon_warning", svg = "icon_warning.svg", anchor = {x = 64, y = 64}}},
}
