-- The unit bases, seen from above at three-quarter like the buildings. Built from the start, one frame:
-- "base0" the crew's depot, "base1" its new depot, "base2" its small hut, "base3" the small first-aid
-- post, "finish_base0" the finish place (editor only). Built by a worker, each with "<name>_br", five
-- construction frames (ruin, staked lot, slab in its frame, walls and roof, details), and "<name>":
-- "firestation", "hospital", "police", "seaport", "garage0", "kennel0", "cranebase0".
-- "base_flag": the depot's flag, waving in 8 frames. "build_place": an empty plot for a building.
-- The red marker "door" is where a unit stands.
local built = {{id = "shadow0"}, {id = "slab0"}, {id = "block0"}, {id = "extra0"}}
local construction = {
  {id = "ruin", to = 0.2}, {id = "lot0", from = 0.2, to = 0.4}, {id = "shadow0", from = 0.6}, {id = "slab0", from = 0.4},
  {id = "block0", from = 0.6}, {id = "extra0", from = 0.8}, {id = "frame0", from = 0.4},
}

local function base(area, name, frames, parts)
  return {area = area, svg = name .. ".svg", anchor = {x = 88, y = 84}, frames = frames, parts = parts,
          markers = {{id = "door", r = 255, g = 0, b = 0}}, hit = "box"}
end

local sprites = {}
for _, name in ipairs({"base0", "base1", "base2", "base3", "finish_base0"}) do
  sprites[#sprites + 1] = base(name, name, 1, built)
end
for _, name in ipairs({"firestation", "hospital", "police", "seaport", "garage0", "kennel0", "cranebase0"}) do
  sprites[#sprites + 1] = base(name .. "_br", name, 5, construction)
  sprites[#sprites + 1] = base(name, name, 1, built)
end
sprites[#sprites + 1] = base("build_place", "build_place", 1, {{id = "shadow"}, {id = "plot"}, {id = "sign"}})
sprites[#sprites + 1] = {
  area = "base_flag", svg = "flag.svg", anchor = {x = 7, y = 56}, fps = 10, frames = 8,
  parts = {{id = "foot"}, {id = "pole"}, {id = "cloth", pivot = {x = 8, y = 16}, swing = 5, pulse = 0.03}},
}

return {name = "bases", folder = "texture/props", width = 2048, padding = 2, sprites = sprites}
