-- The menu scene's decorations: two bands of hills, the fire station, trees, a cloud and the
-- lightning bolt. Hills, station and trees stand on their bottom centre.
return {
  name = "menu_scene",
  folder = "texture/menu",
  width = 2048,
  padding = 2,
  sprites = {
    {area = "menu_hills_far", svg = "hills_far.svg", anchor = {x = 710, y = 220}},
    {area = "menu_hills_near", svg = "hills_near.svg", anchor = {x = 710, y = 200}},
    {area = "menu_station", svg = "station.svg", anchor = {x = 130, y = 180}},
    {area = "menu_tree", svg = "tree.svg", anchor = {x = 60, y = 200}},
    {area = "menu_pine", svg = "pine.svg", anchor = {x = 40, y = 200}},
    {area = "menu_cloud", svg = "cloud.svg", anchor = {x = 180, y = 70}},
    {area = "menu_bolt", svg = "bolt.svg", anchor = {x = 70, y = 150}},
  },
}
