-- Cracks in the ground that the earthquakes left, laid as decorations on the ground of a level:
-- "crack0" a long fissure, "crack1" a short branching one, "crack2" a thin long one.
return {
  name = "cracks",
  folder = "texture/props",
  width = 256,
  padding = 2,
  sprites = {
    {area = "crack0", svg = "crack0.svg", anchor = {x = 60, y = 24}},
    {area = "crack1", svg = "crack1.svg", anchor = {x = 48, y = 28}},
    {area = "crack2", svg = "crack2.svg", anchor = {x = 70, y = 20}},
  },
}
