-- The skin of the engine-drawn controls: a button face in its four states (normal, pressed,
-- hovered, disabled, top to bottom) and a panel frame.
return {
  name = "gui_system",
  folder = "texture/system",
  width = 256,
  padding = 2,
  sprites = {
    {area = "gui_button", svg = "button.svg", anchor = {x = 0, y = 0}},
    {area = "gui_panel", svg = "panel.svg", anchor = {x = 0, y = 0}},
  },
}
