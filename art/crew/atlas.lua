-- The crew member: one drawing seen from above (art/crew/crew.svg, facing east), walking and working.
-- Heading h faces h x 45 degrees counterclockwise from east: 0 east, 2 north, 4 west, 6 south.
-- "crew_walk_<h>", "crew_idle_<h>": the menu's crew member, with its shadow.
-- The worker unit is the same crew member; its shadow is the separate "worker_shadow". Its series
-- (8 headings each, named "<area>0".."<area>7" as the unit's direction keys "run0".."run7" map to them):
--   "worker_run" 8 frames, "worker_bag" (a sack on the back) 8, "worker_pet" (an animal in the arms) 8,
--   "worker_gather" (reaching down to pick up; 8 frames at 8 fps, its play time of 1 s is the work time of
--   bonuses and dynamite), "worker_wood" (axe), "worker_pick" (pickaxe), "worker_repair" (hammer),
--   "worker_srepair" (shovel), "worker_tap" (wrench), "worker_call" (waving) 8 frames each, their beats
--   timed to the repeat of their work sounds.
-- Still poses facing the viewer, one area each: "worker_wait0" standing, "worker_wait1" looking round,
-- "worker_wait2" stretching, "worker_ill", "worker_ill_alert" (waving for help), "worker_sink" (in water).
-- The people in danger, one drawing a look (man.svg, man1.svg, wman.svg, wman1.svg), and the service
-- units (firefighter.svg, medic.svg, cop.svg) have the same build: "<name>_run" 8 headings, their still
-- poses "<name>_idle0" .. "_idle2", "_ill", "_ill_alert", "_sink"; and the work series
-- "firefighter_work" (the hose swept), "medic_work" (at the bag), "cop_hit" (the baton swung).
local legs = {{id = "leg_l"}, {id = "leg_r"}}
local standing = {{id = "leg_l"}, {id = "leg_r"}, {id = "arm_l"}, {id = "arm_r"}, {id = "body"}, {id = "head"}}
local top = {{id = "top", r = 0, g = 0, b = 255}}

-- A series of the drawing: 8 headings, the given parts, 8 frames.
local function unit_series(svg, area, fps, parts)
  return {area = area, svg = svg, anchor = {x = 32, y = 32}, fps = fps, headings = 8, frames = 8,
          series = true, parts = parts, markers = top, hit = "box"}
end

-- A worker series.
local function series(area, fps, parts) return unit_series("crew.svg", area, fps, parts) end

-- The walk: the feet stride along the heading, the arms swing against them, the head bobs on each step.
local function walk(stride, extra, arms)
  local parts = {
    {id = "leg_l", move = {x = stride, y = 0}},
    {id = "leg_r", move = {x = stride, y = 0}, phase = 0.5},
  }
  for _, part in ipairs(extra.under or {}) do parts[#parts + 1] = part end
  parts[#parts + 1] = {id = "arm_l", move = {x = arms, y = 0}, phase = 0.5}
  parts[#parts + 1] = {id = "arm_r", move = {x = arms, y = 0}}
  parts[#parts + 1] = {id = "body", pivot = {x = 30, y = 32}, swing = 4}
  for _, part in ipairs(extra.over or {}) do parts[#parts + 1] = part end
  parts[#parts + 1] = {id = "head", pivot = {x = 31, y = 32}, pulse = 0.04, freq = 2, phase = 0.25}
  return parts
end

-- A tool swung by the right arm about the shoulder, the left arm steadying it.
local function swing(tool, degrees)
  return {
    legs[1], legs[2],
    {id = "arm_l", move = {x = 2, y = 0}, phase = 0.5},
    {id = "arm_r", pivot = {x = 26, y = 46}, swing = degrees},
    {id = tool, pivot = {x = 26, y = 46}, swing = degrees},
    {id = "body", pivot = {x = 30, y = 32}, swing = 3},
    {id = "head", pivot = {x = 31, y = 32}, pulse = 0.03},
  }
end

-- A still pose of the drawing facing the viewer, from the turned copies of the parts.
local function unit_pose(svg, area, fps, frames, parts)
  return {area = area, svg = svg, anchor = {x = 32, y = 32}, fps = fps, frames = frames, parts = parts, hit = "box"}
end

-- A worker pose.
local function pose(area, fps, frames, parts) return unit_pose("crew.svg", area, fps, frames, parts) end

-- The waiting poses of a drawing under the given names: standing, looking round, stretching, ill,
-- ill and waving for help, in water waving.
local function waiting_poses(svg, standing_name, looking_name, stretching_name, ill_name, alert_name, sink_name)
  local still = {{id = "s_leg_l"}, {id = "s_leg_r"}, {id = "s_arm_l"}, {id = "s_arm_r"}, {id = "s_body"}}
  local function with(parts, more)
    local all = {}
    for _, part in ipairs(parts) do all[#all + 1] = part end
    for _, part in ipairs(more) do all[#all + 1] = part end
    return all
  end
  return {
    unit_pose(svg, standing_name, 0, 1, with(still, {{id = "s_head"}})),
    unit_pose(svg, looking_name, 4, 8, with(still, {{id = "s_head", pivot = {x = 32, y = 32}, swing = 30}})),
    unit_pose(svg, stretching_name, 6, 8, {{id = "s_leg_l"}, {id = "s_leg_r"},
                                           {id = "s_arm_l", pivot = {x = 18, y = 27}, swing = 14},
                                           {id = "s_arm_r", pivot = {x = 46, y = 27}, swing = -14},
                                           {id = "s_body", pivot = {x = 32, y = 30}, pulse = 0.04}, {id = "s_head"}}),
    unit_pose(svg, ill_name, 4, 8, {{id = "s_leg_l"}, {id = "s_leg_r"}, {id = "s_arm_l"}, {id = "s_arm_r"},
                                    {id = "s_body", pivot = {x = 32, y = 30}, pulse = 0.03}, {id = "s_pale"}}),
    unit_pose(svg, alert_name, 8, 8, {{id = "s_leg_l"}, {id = "s_leg_r"}, {id = "s_arm_l"},
                                      {id = "s_body", pivot = {x = 32, y = 30}, pulse = 0.03},
                                      {id = "s_raised", pivot = {x = 44, y = 29}, swing = 25}, {id = "s_pale"}}),
    unit_pose(svg, sink_name, 6, 8, {{id = "s_water", pivot = {x = 32, y = 32}, pulse = 0.06},
                                     {id = "s_raised", pivot = {x = 44, y = 29}, swing = 25}, {id = "s_arm_l"},
                                     {id = "s_head", move = {x = 0, y = 1}}}),
  }
end

-- The poses of a person or a service unit: "<name>_idle0" .. "_idle2", "_ill", "_ill_alert", "_sink".
local function unit_poses(name)
  return waiting_poses(name .. ".svg", name .. "_idle0", name .. "_idle1", name .. "_idle2", name .. "_ill",
                       name .. "_ill_alert", name .. "_sink")
end

local sprites = {
    {
      area = "crew_walk",
      svg = "crew.svg",
      anchor = {x = 32, y = 32},
      scale = 1.0,
      fps = 12,
      headings = 8,
      frames = 8,
      parts = {
        {id = "shadow"},
        {id = "leg_l", move = {x = 7, y = 0}},
        {id = "leg_r", move = {x = 7, y = 0}, phase = 0.5},
        {id = "arm_l", move = {x = 4, y = 0}, phase = 0.5},
        {id = "arm_r", move = {x = 4, y = 0}},
        {id = "body", pivot = {x = 30, y = 32}, swing = 4},
        {id = "head", pivot = {x = 31, y = 32}, pulse = 0.04, freq = 2, phase = 0.25},
      },
      markers = top,
      hit = "box",
    },
    {
      area = "crew_idle",
      svg = "crew.svg",
      anchor = {x = 32, y = 32},
      fps = 0,
      headings = 8,
      parts = {{id = "shadow"}, {id = "leg_l"}, {id = "leg_r"}, {id = "arm_l"}, {id = "arm_r"}, {id = "body"}, {id = "head"}},
      markers = top,
      hit = "box",
    },
    series("worker_run", 14, walk(8, {}, 4)),
    series("worker_bag", 12, walk(6, {over = {{id = "bag", pivot = {x = 19, y = 32}, swing = 3}}}, 1)),
    series("worker_pet", 12, walk(6, {over = {{id = "pet", move = {x = 0.6, y = 0}, freq = 2}}}, 0.5)),
    series("worker_gather", 8, {
      legs[1], legs[2],
      {id = "arm_l", move = {x = 6, y = 1.5}, phase = 0.75},
      {id = "arm_r", move = {x = 6, y = -1.5}, phase = 0.75},
      {id = "body", pivot = {x = 30, y = 32}, pulse = 0.05, phase = 0.75},
      {id = "head", move = {x = 3, y = 0}, phase = 0.75},
    }),
    series("worker_wood", 9, swing("axe", 38)),
    series("worker_pick", 9, swing("pick", 42)),
    series("worker_repair", 11, swing("hammer", 30)),
    series("worker_srepair", 8, {
      legs[1], legs[2],
      {id = "arm_l", move = {x = 4, y = 0}},
      {id = "arm_r", move = {x = 5, y = 0}},
      {id = "shovel", move = {x = 5, y = 0}},
      {id = "body", pivot = {x = 30, y = 32}, swing = 5},
      {id = "head", pivot = {x = 31, y = 32}, pulse = 0.03},
    }),
    series("worker_tap", 8, {
      legs[1], legs[2], {id = "arm_l"},
      {id = "arm_r", pivot = {x = 26, y = 46}, swing = 12},
      {id = "wrench", pivot = {x = 26, y = 46}, swing = 12},
      {id = "body"}, {id = "head"},
    }),
    series("worker_call", 8, {
      legs[1], legs[2], {id = "arm_r"},
      {id = "raised", pivot = {x = 29, y = 20}, swing = 22},
      {id = "body"}, {id = "head", pivot = {x = 31, y = 32}, swing = 10},
    }),
    pose("worker_wait0", 0, 1, {{id = "s_leg_l"}, {id = "s_leg_r"}, {id = "s_arm_l"}, {id = "s_arm_r"}, {id = "s_body"},
                                {id = "s_head"}}),
    pose("worker_wait1", 4, 8, {{id = "s_leg_l"}, {id = "s_leg_r"}, {id = "s_arm_l"}, {id = "s_arm_r"}, {id = "s_body"},
                                {id = "s_head", pivot = {x = 32, y = 32}, swing = 30}}),
    pose("worker_wait2", 6, 8, {{id = "s_leg_l"}, {id = "s_leg_r"},
                                {id = "s_arm_l", pivot = {x = 18, y = 27}, swing = 14},
                                {id = "s_arm_r", pivot = {x = 46, y = 27}, swing = -14},
                                {id = "s_body", pivot = {x = 32, y = 30}, pulse = 0.04}, {id = "s_head"}}),
    pose("worker_ill", 4, 8, {{id = "s_leg_l"}, {id = "s_leg_r"}, {id = "s_arm_l"}, {id = "s_arm_r"},
                              {id = "s_body", pivot = {x = 32, y = 30}, pulse = 0.03}, {id = "s_pale"}}),
    pose("worker_ill_alert", 8, 8, {{id = "s_leg_l"}, {id = "s_leg_r"}, {id = "s_arm_l"},
                                    {id = "s_body", pivot = {x = 32, y = 30}, pulse = 0.03},
                                    {id = "s_raised", pivot = {x = 44, y = 29}, swing = 25}, {id = "s_pale"}}),
    pose("worker_sink", 6, 8, {{id = "s_water", pivot = {x = 32, y = 32}, pulse = 0.06},
                               {id = "s_raised", pivot = {x = 44, y = 29}, swing = 25}, {id = "s_arm_l"},
                               {id = "s_head", move = {x = 0, y = 1}}}),
    {area = "worker_shadow", svg = "crew.svg", anchor = {x = 32, y = 32}, parts = {{id = "shadow"}}},
}

local function add(list)
  for _, sprite in ipairs(list) do sprites[#sprites + 1] = sprite end
end

-- The people in danger, one drawing a look: their run and their waiting poses.
for _, look in ipairs({"man", "man1", "wman", "wman1"}) do
  add({unit_series(look .. ".svg", look .. "_run", 14, walk(8, {}, 4))})
  add(unit_poses(look))
end

-- The service units: the run, the work and the waiting poses of each.
add({
  unit_series("firefighter.svg", "firefighter_run", 14, walk(8, {}, 4)),
  -- The hose swept slowly from side to side, the left hand steadying it.
  unit_series("firefighter.svg", "firefighter_work", 6, {
    legs[1], legs[2],
    {id = "arm_l", move = {x = 3, y = 0}},
    {id = "hose", pivot = {x = 26, y = 46}, swing = 9},
    {id = "arm_r", pivot = {x = 26, y = 46}, swing = 9},
    {id = "body", pivot = {x = 30, y = 32}, swing = 2},
    {id = "head", pivot = {x = 31, y = 32}, swing = 4},
  }),
  unit_series("medic.svg", "medic_run", 14, walk(8, {}, 4)),
  -- Bent over the bag on the ground, both hands at work in turn.
  unit_series("medic.svg", "medic_work", 8, {
    {id = "kit"}, legs[1], legs[2],
    {id = "arm_l", move = {x = 5, y = 0}},
    {id = "arm_r", move = {x = 5, y = 0}, phase = 0.5},
    {id = "body", pivot = {x = 30, y = 32}, pulse = 0.04},
    {id = "head", move = {x = 2, y = 0}, phase = 0.25},
  }),
  unit_series("cop.svg", "cop_run", 14, walk(8, {}, 4)),
  -- The baton swung about the shoulder.
  unit_series("cop.svg", "cop_hit", 10, {
    legs[1], legs[2],
    {id = "arm_l", move = {x = 2, y = 0}, phase = 0.5},
    {id = "arm_r", pivot = {x = 26, y = 46}, swing = 40},
    {id = "baton", pivot = {x = 26, y = 46}, swing = 40},
    {id = "body", pivot = {x = 30, y = 32}, swing = 3},
    {id = "head", pivot = {x = 31, y = 32}, pulse = 0.03},
  }),
})
for _, unit in ipairs({"firefighter", "medic", "cop"}) do add(unit_poses(unit)) end

return {
  name = "crew",
  folder = "texture/units",
  width = 2048,
  padding = 2,
  sprites = sprites,
}
