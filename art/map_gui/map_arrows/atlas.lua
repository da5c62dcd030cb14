-- The map's scroll arrows, which show where the map goes on: two 64-pixel cells, the left arrow at
-- u 0 and the right one at u 0.5.
return {
  name = "map_arrows",
  folder = "texture/map",
  width = 128,
  cell = 64,
  sprites = {
    {area = "map_arrow_left", svg = "arrows.svg", anchor = {x = 32, y = 32}, parts = {{id = "left"}}},
    {area = "map_arrow_right", svg = "arrows.svg", anchor = {x = 96, y = 32}, parts = {{id = "right"}}},
  },
}
