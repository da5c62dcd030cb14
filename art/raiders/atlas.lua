-- The raiders of the dens, seen from above like the crew (facing east in the drawings); their ground
-- shadow is the units' "worker_shadow". Series of 8 headings ("<area>0".."<area>7"):
--   "maroder_walk" creeping on tiptoe with the loot sack, "maroder_run" running with it;
--   "snake_walk" slithering, "snake_run" slithering fast.
-- Still poses, one area each: "maroder_idle0" standing by the road, "maroder_idle1" looking round,
-- "maroder_idle2" shifting the sack; "snake_idle0" coiled, "snake_idle1" raising its head,
-- "snake_idle2" flicking its tongue.
local marauder = {{id = "leg_l"}, {id = "leg_r"}, {id = "sack"}, {id = "arm_l"}, {id = "arm_r"}, {id = "body"}, {id = "head"}}

local function marauder_walk(stride, arms, sway)
  return {
    {id = "leg_l", move = {x = stride, y = 0}},
    {id = "leg_r", move = {x = stride, y = 0}, phase = 0.5},
    {id = "sack", pivot = {x = 18, y = 33}, swing = sway},
    {id = "arm_l", move = {x = arms, y = 0}, phase = 0.5},
    {id = "arm_r", move = {x = arms, y = 0}},
    {id = "body", pivot = {x = 30, y = 32}, swing = 4},
    {id = "head", pivot = {x = 31, y = 32}, pulse = 0.04, freq = 2, phase = 0.25},
  }
end

local function slither(amplitude)
  return {
    {id = "tail", pivot = {x = 14, y = 24}, swing = amplitude * 2, phase = 0.75},
    {id = "coil0", move = {x = 0, y = amplitude}, phase = 0.5},
    {id = "coil1", move = {x = 0, y = amplitude}, phase = 0.25},
    {id = "coil2", move = {x = 0, y = amplitude}},
    {id = "head", pivot = {x = 50, y = 24}, swing = amplitude * 2, phase = 0.9},
  }
end

local function series(area, svg, anchor, fps, parts)
  return {area = area, svg = svg, anchor = anchor, fps = fps, headings = 8, frames = 8, series = true,
          parts = parts, hit = "box"}
end

local function pose(area, svg, anchor, fps, parts)
  return {area = area, svg = svg, anchor = anchor, fps = fps, frames = 8, parts = parts, hit = "box"}
end

local still = {{id = "s_leg_l"}, {id = "s_leg_r"}, {id = "s_sack"}, {id = "s_body"}, {id = "s_head"}}
local coiled = {{id = "tail"}, {id = "coil0"}, {id = "coil1"}, {id = "coil2"}}

return {
  name = "raiders",
  folder = "texture/units",
  width = 2048,
  padding = 2,
  sprites = {
    series("maroder_walk", "marauder.svg", {x = 32, y = 32}, 8, marauder_walk(4, 2, 2)),
    series("maroder_run", "marauder.svg", {x = 32, y = 32}, 14, marauder_walk(8, 4, 6)),
    pose("maroder_idle0", "marauder.svg", {x = 32, y = 32}, 4, still),
    pose("maroder_idle1", "marauder.svg", {x = 32, y = 32}, 4, {{id = "s_leg_l"}, {id = "s_leg_r"}, {id = "s_sack"}, {id = "s_body"},
                                                                {id = "s_head", pivot = {x = 32, y = 17}, swing = 25}}),
    pose("maroder_idle2", "marauder.svg", {x = 32, y = 32}, 6, {{id = "s_leg_l"}, {id = "s_leg_r"},
                                                                {id = "s_sack", pivot = {x = 40, y = 26}, swing = 12},
                                                                {id = "s_body", pivot = {x = 32, y = 34}, pulse = 0.04}, {id = "s_head"}}),
    series("snake_walk", "snake.svg", {x = 36, y = 24}, 8, slither(2.5)),
    series("snake_run", "snake.svg", {x = 36, y = 24}, 16, slither(4)),
    pose("snake_idle0", "snake.svg", {x = 36, y = 24}, 4, {{id = "tail"}, {id = "coil0"}, {id = "coil1"}, {id = "coil2"},
                                                           {id = "head", pivot = {x = 50, y = 24}, swing = 6}}),
    pose("snake_idle1", "snake.svg", {x = 36, y = 24}, 4, {{id = "tail"}, {id = "coil0"}, {id = "coil1"}, {id = "coil2"},
                                                           {id = "head", pivot = {x = 50, y = 24}, pulse = 0.12}}),
    pose("snake_idle2", "snake.svg", {x = 36, y = 24}, 8, {{id = "tail", pivot = {x = 14, y = 24}, swing = 10},
                                                           coiled[2], coiled[3], coiled[4],
                                                           {id = "head", move = {x = 1.5, y = 0}, freq = 2}}),
  },
}
