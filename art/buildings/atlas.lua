-- The production buildings, each seen from above at three-quarter on its lot. For every kind K
-- ("house", "sawmill", "burger", "gas" for the derrick, "dogfood") and level L (0, 1, 2):
--   K..L        the finished building at that level, one frame;
--   K..L.."_br" five construction frames that lead to it, shown by work progress: for level 0 the ruin
--               (also the burnt-down look), the staked lot, the slab in its timber frame, the walls and
--               roof inside the frame, the last details; for levels 1 and 2 the lower level with the new
--               wing going up the same way.
-- Each drawing has, per level i, the groups "shadow<i>", "lot<i>", "slab<i>", "frame<i>", "block<i>"
-- and "extra<i>", and the "ruin" of level 0. The red marker "door" is where a worker stands to work.

-- The parts of the finished building at a level: every wing up to it.
local function built(level, parts)
  for i = 0, level do parts[#parts + 1] = {id = "shadow" .. i} end
  for i = 0, level do
    for _, group in ipairs({"slab", "block", "extra"}) do parts[#parts + 1] = {id = group .. i} end
  end
  return parts
end

-- The construction frames of a level: the ground is readied, then slab, walls and roof, details go up
-- inside a timber frame that stays until the last frame.
local function construction(level)
  local parts
  if level == 0 then
    parts = {{id = "ruin", to = 0.2}, {id = "lot0", from = 0.2, to = 0.4}}
  else
    parts = built(level - 1, {})
    parts[#parts + 1] = {id = "lot" .. level, to = 0.2}
  end
  parts[#parts + 1] = {id = "shadow" .. level, from = 0.6}
  parts[#parts + 1] = {id = "slab" .. level, from = level == 0 and 0.4 or 0.2}
  parts[#parts + 1] = {id = "block" .. level, from = 0.6}
  parts[#parts + 1] = {id = "extra" .. level, from = 0.8}
  parts[#parts + 1] = {id = "frame" .. level, from = 0.4}
  return parts
end

local function building(area, svg, frames, parts)
  return {area = area, svg = svg, anchor = {x = 88, y = 84}, frames = frames, parts = parts,
          markers = {{id = "door", r = 255, g = 0, b = 0}}, hit = "box"}
end

local sprites = {}
for _, kind in ipairs({"house", "sawmill", "burger", "gas", "dogfood"}) do
  for level = 0, 2 do
    sprites[#sprites + 1] = building(kind .. level .. "_br", kind .. ".svg", 5, construction(level))
    sprites[#sprites + 1] = building(kind .. level, kind .. ".svg", 1, built(level, {}))
  end
end

return {name = "buildings", folder = "texture/props", width = 2048, padding = 2, sprites = sprites}
