-- Transport by air and rail. "plane" the cargo plane seen from above along its flight line, with
-- "plane_shadow"; "delivery_package" the crate under its parachute, its canopy breathing in 8 frames;
-- "delivery_place0" the drop zone and "delivery_place_hl" its golden ring swelling in 12 frames;
-- "beacon" the lit runway beacon, frame 0 white and frame 1 red (a beacon's group number picks it).
-- "train" one car a frame along the track: locomotive, goods van, tank car, timber car, coach.
-- "rail" a stretch of track along the line, laid every 48 units as a decoration under the train.
-- "railstation0" the station and "railstation0_br" its five construction frames like the bases'.
-- "thermo0_big" and "thermo0_small" the cure gauge's two looks, each "_back" and "_progress".
local built = {{id = "shadow0"}, {id = "slab0"}, {id = "block0"}, {id = "extra0"}}
local construction = {
  {id = "ruin", to = 0.2}, {id = "lot0", from = 0.2, to = 0.4}, {id = "shadow0", from = 0.6}, {id = "slab0", from = 0.4},
  {id = "block0", from = 0.6}, {id = "extra0", from = 0.8}, {id = "frame0", from = 0.4},
}
local cars = {
  {id = "wheels"}, {id = "locomotive", to = 0.2}, {id = "goods", from = 0.2, to = 0.4}, {id = "tank", from = 0.4, to = 0.6},
  {id = "timber", from = 0.6, to = 0.8}, {id = "coach", from = 0.8},
}

-- The large look hangs from its point at the top of the screen, the small one stands centred on its.
local function gauge(area, part, scale, anchorY)
  return {area = area, svg = "thermometer.svg", anchor = {x = 24, y = anchorY}, scale = scale, parts = {{id = part}}}
end

return {
  name = "transport",
  folder = "texture/props",
  width = 1024,
  padding = 2,
  sprites = {
    {area = "plane", svg = "plane.svg", anchor = {x = 88, y = 64}, parts = {{id = "body"}}},
    {area = "plane_shadow", svg = "plane_shadow.svg", anchor = {x = 88, y = 64}, parts = {{id = "shadow"}}},
    {
      area = "delivery_package", svg = "package.svg", anchor = {x = 32, y = 6}, fps = 8, frames = 8,
      parts = {{id = "lines"}, {id = "crate"}, {id = "canopy", pivot = {x = 32, y = 30}, pulse = 0.06}},
    },
    {area = "delivery_place0", svg = "delivery_place.svg", anchor = {x = 88, y = 68},
     parts = {{id = "shadow0"}, {id = "ground0"}, {id = "pallet0"}, {id = "sock0"}}, hit = "box"},
    {area = "delivery_place_hl", svg = "delivery_hl.svg", anchor = {x = 80, y = 48}, fps = 10, frames = 12,
     parts = {{id = "ring", pivot = {x = 80, y = 48}, pulse = 0.12}}},
    {area = "beacon", svg = "runway_beacon.svg", anchor = {x = 24, y = 6}, frames = 2,
     parts = {{id = "mast"}, {id = "white", to = 0.5}, {id = "red", from = 0.5}}},
    {area = "train", svg = "train.svg", anchor = {x = 64, y = 48}, frames = 5, parts = cars},
    {area = "rail", svg = "rail.svg", anchor = {x = 32, y = 24}, parts = {{id = "track"}}},
    {area = "railstation0_br", svg = "railstation.svg", anchor = {x = 88, y = 84}, frames = 5, parts = construction,
     markers = {{id = "door", r = 255, g = 0, b = 0}}, hit = "box"},
    {area = "railstation0", svg = "railstation.svg", anchor = {x = 88, y = 84}, parts = built,
     markers = {{id = "door", r = 255, g = 0, b = 0}}, hit = "box"},
    gauge("thermo0_big_back", "back", 1.0, 112),
    gauge("thermo0_big_progress", "progress", 1.0, 112),
    gauge("thermo0_small_back", "back", 0.5, 56),
    gauge("thermo0_small_progress", "progress", 0.5, 56),
  },
}
