-- The level interface's gauges and the results screen's star, loaded with the interface:
-- "gui_bonus_back", "gui_bonus_progress" and "gui_bonus_glass": the round gauge of a running timed
-- bonus, its dark dial, the pie that fills it as the bonus runs out and the glass over the icon;
-- "finish_star": the star that flies across the results screen to the slots of the stars earned.
return {
  name = "level_gui",
  folder = "texture/gui",
  width = 256,
  padding = 2,
  sprites = {
    {area = "gui_bonus_back", svg = "bonus_gauge.svg", anchor = {x = 30, y = 30}, parts = {{id = "back"}}},
    {area = "gui_bonus_progress", svg = "bonus_gauge.svg", anchor = {x = 30, y = 30}, parts = {{id = "progress"}}},
    {area = "gui_bonus_glass", svg = "bonus_gauge.svg", anchor = {x = 30, y = 30}, parts = {{id = "glass"}}},
    {area = "finish_star", svg = "finish_star.svg", anchor = {x = 36, y = 36}, parts = {{id = "star"}}},
  },
}
