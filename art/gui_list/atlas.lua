-- The smooth lists' frame round a selected row.
return {
  name = "gui_list",
  folder = "texture/gui",
  width = 64,
  padding = 2,
  sprites = {{area = "gui_list_select", svg = "select.svg", anchor = {x = 0, y = 0}}},
}
