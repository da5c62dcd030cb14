-- The vehicles and what they serve, seen from above like the crew. Headings as the crew's: heading h
-- faces h x (360 / headings) degrees counterclockwise from east.
-- "helicopter_base": the helicopter's body in 16 frames, frame h facing heading h;
-- "helicopter_screw0" the rotor turning slowly on the ground, "helicopter_screw1" the blurred rotor in
-- the air (8 frames each); "helicopter_shadow" its shadow. "heliport_br" (five construction frames as
-- the bases') and "heliport": the landing pad.
-- "boat0".."boat23": the boat in 24 headings. "offroad0".."offroad15" and "crane0".."crane15": the
-- off-road vehicle and the folded crane in 16 headings; "crane_build_left", "crane_build_right",
-- "crane_build_vert": the crane standing on its outriggers with the boom out to the left, to the right
-- and up. The rescue dog in 8 headings: "rescuedog_run" (8 frames), "rescuedog_swim" (8), "rescuedog_lay"
-- (lying in wait, 8); still poses "rescuedog_sit", "rescuedog_wait0" (standing), "rescuedog_wait1" (the
-- tail wagging), "rescuedog_wait2" (looking round); "rescuedog0".."rescuedog15": the dog standing in 16
-- headings, as the level loads it for the dog the helicopter brings. "no_people_ico": the sign that nobody was found.
-- "tap": the gas tap, its wheel turning over 8 frames. "water3": a patch of dirty water.
local function heading_series(area, svg, size, headings, fps, frames, parts)
  return {area = area, svg = svg, anchor = {x = size / 2, y = size / 2}, fps = fps, headings = headings,
          frames = frames, series = true, parts = parts, hit = "box"}
end

local function still(area, svg, size, fps, frames, parts)
  return {area = area, svg = svg, anchor = {x = size / 2, y = size / 2}, fps = fps, frames = frames, parts = parts,
          hit = "box"}
end

local dog_still = {{id = "shadow"}, {id = "leg_l"}, {id = "leg_r"}, {id = "tail"}, {id = "body"}, {id = "head"}}
local construction = {
  {id = "ruin", to = 0.2}, {id = "lot0", from = 0.2, to = 0.4}, {id = "shadow0", from = 0.6}, {id = "slab0", from = 0.4},
  {id = "block0", from = 0.6}, {id = "extra0", from = 0.8}, {id = "frame0", from = 0.4},
}
local crane_standing = {{id = "shadow"}, {id = "outriggers"}, {id = "wheels"}, {id = "truck"}}
local function with(parts, more)
  local all = {}
  for _, part in ipairs(parts) do all[#all + 1] = part end
  for _, part in ipairs(more) do all[#all + 1] = part end
  return all
end

local sprites = {
  {area = "helicopter_base", svg = "helicopter.svg", anchor = {x = 56, y = 56}, frames = 16,
   parts = {{id = "skids", pivot = {x = 56, y = 56}, spin = 360}, {id = "body", pivot = {x = 56, y = 56}, spin = 360}}},
  still("helicopter_screw0", "helicopter.svg", 112, 8, 8, {{id = "screw_slow", pivot = {x = 56, y = 56}, spin = 90}}),
  still("helicopter_screw1", "helicopter.svg", 112, 16, 8, {{id = "screw_fast", pivot = {x = 56, y = 56}, spin = 180}}),
  still("helicopter_shadow", "helicopter.svg", 112, 0, 1, {{id = "shadow"}}),
  {area = "heliport_br", svg = "heliport.svg", anchor = {x = 88, y = 76}, frames = 5, parts = construction, hit = "box"},
  {area = "heliport", svg = "heliport.svg", anchor = {x = 88, y = 76}, frames = 1,
   parts = {{id = "shadow0"}, {id = "slab0"}, {id = "block0"}, {id = "extra0"}}, hit = "box"},
  heading_series("boat", "boat.svg", 88, 24, 0, 1, {{id = "wake"}, {id = "hull"}, {id = "cabin"}}),
  heading_series("offroad", "offroad.svg", 80, 16, 0, 1, {{id = "shadow"}, {id = "wheels"}, {id = "body"}}),
  heading_series("crane", "crane.svg", 160, 16, 0, 1,
                 {{id = "shadow"}, {id = "wheels"}, {id = "truck"}, {id = "boom_folded"}}),
  still("crane_build_left", "crane.svg", 160, 0, 1, with(crane_standing, {{id = "boom_left"}})),
  still("crane_build_right", "crane.svg", 160, 0, 1, with(crane_standing, {{id = "boom_right"}})),
  still("crane_build_vert", "crane.svg", 160, 0, 1, with(crane_standing, {{id = "boom_vert"}})),
  heading_series("rescuedog_run", "rescuedog.svg", 56, 8, 12, 8, {
    {id = "shadow"},
    {id = "leg_l", move = {x = 4, y = 0}},
    {id = "leg_r", move = {x = 4, y = 0}, phase = 0.5},
    {id = "tail", pivot = {x = 13, y = 28}, swing = 12},
    {id = "body", pivot = {x = 26, y = 28}, pulse = 0.03, freq = 2},
    {id = "head", pivot = {x = 36, y = 28}, swing = 4, freq = 2},
  }),
  heading_series("rescuedog_swim", "rescuedog.svg", 56, 8, 8, 8, {
    {id = "ripples", pivot = {x = 28, y = 28}, pulse = 0.08},
    {id = "body", pivot = {x = 26, y = 28}, pulse = 0.02},
    {id = "head", pivot = {x = 36, y = 28}, swing = 5},
  }),
  heading_series("rescuedog_lay", "rescuedog.svg", 56, 8, 6, 8, {
    {id = "shadow"}, {id = "tail", pivot = {x = 13, y = 28}, swing = 20}, {id = "body"},
    {id = "head", pivot = {x = 36, y = 28}, swing = 8},
  }),
  still("rescuedog_sit", "rescuedog.svg", 56, 0, 1, dog_still),
  heading_series("rescuedog", "rescuedog.svg", 56, 16, 0, 1, dog_still),
  still("rescuedog_wait0", "rescuedog.svg", 56, 4, 8, dog_still),
  still("rescuedog_wait1", "rescuedog.svg", 56, 10, 8, {
    {id = "shadow"}, {id = "leg_l"}, {id = "leg_r"}, {id = "tail", pivot = {x = 13, y = 28}, swing = 25, freq = 2},
    {id = "body"}, {id = "head"},
  }),
  still("rescuedog_wait2", "rescuedog.svg", 56, 4, 8, {
    {id = "shadow"}, {id = "leg_l"}, {id = "leg_r"}, {id = "tail"}, {id = "body"},
    {id = "head", pivot = {x = 36, y = 28}, swing = 25},
  }),
  {area = "no_people_ico", svg = "no_people.svg", anchor = {x = 18, y = 4}, fps = 6, frames = 8,
   parts = {{id = "sign", pivot = {x = 18, y = 18}, pulse = 0.06}}},
  {area = "tap", svg = "tap.svg", anchor = {x = 28, y = 24}, fps = 8, frames = 8, hit = "box",
   parts = {{id = "shadow"}, {id = "pipe"}, {id = "wheel", pivot = {x = 28, y = 23}, spin = 90}}},
  {area = "water3", svg = "water3.svg", anchor = {x = 64, y = 48}, frames = 1, parts = {{id = "murk"}}},
}

return {name = "vehicles", folder = "texture/units", width = 2048, padding = 2, sprites = sprites}
