-- The check box of the profile screens: unticked above ticked, each normal and then hovered.
return {
  name = "gui_check",
  folder = "texture/gui",
  width = 128,
  padding = 2,
  sprites = {{area = "gui_check", svg = "check.svg", anchor = {x = 0, y = 0}}},
}
