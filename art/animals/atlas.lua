-- The lost animals (their ground shadow is the units' "worker_shadow"), each kind in three coats ("cat0".."cat2", "dog0".."dog2", drawn facing east from
-- above). For a coat C:
--   C.."_walk" and C.."_run": 8 headings, named "<area>0".."<area>7" as the animal's direction keys look
--   them up, the legs stepping in diagonal pairs and the tail swinging;
--   C.."_look": 8 headings, the head turning to one side and the other, played once;
--   C.."_idle0" (the tail swishing), C.."_idle1" (washing: the head bobbing), C.."_idle2" (a stretch):
--   the waiting poses, played once each.
local kinds = {
  cat = {size = 48, anchor = 24, neck = {x = 30, y = 24}, tail = {x = 14, y = 24}, stride = 2.4},
  dog = {size = 56, anchor = 28, neck = {x = 36, y = 28}, tail = {x = 15, y = 28}, stride = 3.0},
}

-- The walking parts: legs in diagonal pairs, the tail and the head with the given swings.
local function gait(kind, stride, tail, head, body)
  return {
    {id = "tail", pivot = kind.tail, swing = tail, phase = 0.25},
    {id = "leg_bl", move = {x = stride, y = 0}, phase = 0.5},
    {id = "leg_br", move = {x = stride, y = 0}},
    {id = "leg_fl", move = {x = stride, y = 0}},
    {id = "leg_fr", move = {x = stride, y = 0}, phase = 0.5},
    {id = "body", pivot = {x = kind.anchor, y = kind.anchor}, pulse = body, freq = 2},
    {id = "head", pivot = kind.neck, swing = head, freq = 2},
  }
end

local function still(kind, extra)
  local parts = {{id = "tail", pivot = kind.tail, swing = extra.tail or 0, freq = extra.freq or 1},
                 {id = "leg_bl"}, {id = "leg_br"},
                 {id = "leg_fl", move = extra.reach or {x = 0, y = 0}}, {id = "leg_fr", move = extra.reach or {x = 0, y = 0}},
                 {id = "body", pivot = {x = kind.anchor, y = kind.anchor}, pulse = extra.body or 0},
                 {id = "head", pivot = kind.neck, swing = extra.head or 0, move = extra.nod or {x = 0, y = 0}, freq = extra.freq or 1}}
  return parts
end

local sprites = {}
local function add(sprite) sprites[#sprites + 1] = sprite end

for _, name in ipairs({"cat", "dog"}) do
  local kind = kinds[name]
  for coat = 0, 2 do
    local svg = name .. coat .. ".svg"
    local area = name .. coat
    local anchor = {x = kind.anchor, y = kind.anchor}
    local scale = 1.25  -- a little larger than drawn, to read beside the crew
    add({area = area .. "_walk", svg = svg, anchor = anchor, scale = scale, fps = 10, headings = 8, frames = 6, series = true,
         parts = gait(kind, kind.stride, 14, 3, 0.02), hit = "box"})
    add({area = area .. "_run", svg = svg, anchor = anchor, scale = scale, fps = 16, headings = 8, frames = 6, series = true,
         parts = gait(kind, kind.stride * 1.7, 8, 5, 0.05), hit = "box"})
    add({area = area .. "_look", svg = svg, anchor = anchor, scale = scale, fps = 8, headings = 8, frames = 8, series = true,
         parts = still(kind, {head = 32, tail = 10}), hit = "box"})
    add({area = area .. "_idle0", svg = svg, anchor = anchor, scale = scale, fps = 8, frames = 8,
         parts = still(kind, {tail = 30, freq = 2}), hit = "box"})
    add({area = area .. "_idle1", svg = svg, anchor = anchor, scale = scale, fps = 8, frames = 8,
         parts = still(kind, {nod = {x = -1.5, y = 1}, head = 12, freq = 2}), hit = "box"})
    add({area = area .. "_idle2", svg = svg, anchor = anchor, scale = scale, fps = 8, frames = 8,
         parts = still(kind, {reach = {x = 3, y = 0}, body = 0.06, tail = 12}), hit = "box"})
  end
end

return {
  name = "animals",
  folder = "texture/units",
  width = 2048,
  padding = 2,
  sprites = sprites,
}
