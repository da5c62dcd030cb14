-- The level's ground seen from above: "ground_grass", the meadow a level lies on, a little larger than the
-- screen so that no edge shows, placed at its bottom-left corner; the dirt road, laid under the road's nodes
-- 40 units apart in two passes so that the patches join without seams: first "road_edge", the darker rim,
-- under every node, then "road_dirt", the packed earth, over them. "road_track": the off-road vehicle's ruts
-- across the meadow, lying east to west, one under each node of its track, turned along it (an "anim="
-- decoration).
return {
  name = "ground",
  folder = "texture/props",
  width = 2048,
  padding = 2,
  sprites = {
    {area = "ground_grass", svg = "grass.svg", anchor = {x = 3, y = 771}},
    {area = "road_edge", svg = "road_edge.svg", anchor = {x = 27, y = 27}},
    {area = "road_dirt", svg = "road_dirt.svg", anchor = {x = 23, y = 23}},
    {area = "road_track", svg = "road_track.svg", anchor = {x = 23, y = 20}},
  },
}
