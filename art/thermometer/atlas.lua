-- The bonfire's thermometer in its two looks: "thermo1_big" at the top of the screen while the people
-- by the fire are cold, "thermo1_small" beside the fire; each a "_back" (card, tube and scale) and a
-- "_progress" (the red column, shown from the bulb up to the temperature).
local function look(area, scale, part)
  return {area = area .. "_" .. part, svg = "thermometer.svg", anchor = {x = 20, y = 50}, scale = scale,
          parts = {{id = part}}}
end

return {
  name = "thermometer",
  folder = "texture/gui",
  width = 128,
  padding = 2,
  sprites = {
    look("thermo1_big", 1.0, "back"),
    look("thermo1_big", 1.0, "progress"),
    look("thermo1_small", 0.5, "back"),
    look("thermo1_small", 0.5, "progress"),
  },
}
