-- The world map's objects: the level points standing on their foot, the stars over a point that can
-- be played ("map_star0" to "map_star3": none to three earned), the star that flies to the star count ("map_star"), the dot
-- of the road between the points ("map_pt"), and the destroyed spots, each with frame 0 the damage
-- while its level is locked and frame 1 the place mended once the level has opened.
local point = {x = 24, y = 60}
local function stars(n)
  local parts = {}
  for i = 0, 2 do parts[#parts + 1] = {id = (i < n and "gold" or "empty") .. i} end
  -- the arc floats over the sign, 48 units above the foot
  return {area = "map_star" .. n, svg = "stars.svg", anchor = {x = 38, y = 68}, parts = parts}
end
local function spot(area, svg, anchor)
  return {area = area, svg = svg, anchor = anchor, frames = 2,
          parts = {{id = "ruin", to = 0.5}, {id = "mended", from = 0.5}}}
end
return {
  name = "map",
  folder = "texture/map",
  width = 512,
  padding = 2,
  sprites = {
    -- The map shows every point up to the highest level reached as "finished", its stars telling
    -- what the player earned there, and the points after it as "ready", faded out: the padlock.
    {area = "map_ready", svg = "point.svg", anchor = point, parts = {{id = "post"}, {id = "locked"}}},
    {area = "map_finished", svg = "point.svg", anchor = point, parts = {{id = "post"}, {id = "open"}}},
    stars(0), stars(1), stars(2), stars(3),
    {area = "map_star", svg = "big_star.svg", anchor = {x = 28, y = 28}},
    {area = "map_pt", svg = "dot.svg", anchor = {x = 6, y = 6}},
    spot("map_destr_bridge", "destr_bridge.svg", {x = 36, y = 17}),
    spot("map_destr_house", "destr_house.svg", {x = 32, y = 40}),
    spot("map_destr_forest", "destr_forest.svg", {x = 42, y = 40}),
  },
}
