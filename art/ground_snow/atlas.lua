-- The ground of the winter levels: "ground_snow", laid like the meadow ("ground_grass") at the screen's
-- bottom-left corner.
return {
  name = "ground_snow",
  folder = "texture/props",
  width = 2048,
  padding = 2,
  sprites = {
    {area = "ground_snow", svg = "snow.svg", anchor = {x = 3, y = 771}},
  },
}
