-- The barriers of the roads, seen from above. Every sprite is the barrier's "life" animation: its
-- frames also show the work as it goes (frame = work progress x frames), so frame 0 is the blocked look
-- and the last frame the nearly cleared one; a cleared barrier is hidden, except the bridges, which stay
-- drawn mended (a burnt bridge shows its frame 0 again).
--   "broken_road0" (cracks), "broken_road1" (sink hole), "broken_road2" (lifted slabs): 5 frames each;
--   "bar_stone00", "bar_stone_big00", "bar_tree00": 5 frames each; "stone_dynamite": 1 frame;
--   "bridge_wood00", "bridge_auto00", "bigbridge00": 5 frames, broken to mended;
--   "bridge_auto01": the floating bridge, its road north to south: 5 frames, adrift to moored and decked;
--   "swarm0" (insects) and "swarm1" (a flood): 5 frames that loop and thin out;
--   "dynamite": the lit fuse drawn over a dynamite stone, and the dynamite pickup, 6 frames at 12 fps;
--   "effect_explosion": one burst, 8 frames at 16 fps.
-- Fire and fog barriers are particle effects only and have no sprite.
return {
  name = "barriers",
  folder = "texture/props",
  width = 1024,
  padding = 2,
  sprites = {
    {area = "broken_road0", svg = "broken_road0.svg", anchor = {x = 36, y = 28}, frames = 5, hit = "box",
     parts = {{id = "road"}, {id = "damage", to = 0.4}, {id = "gravel", from = 0.2, to = 0.8}, {id = "patch", from = 0.6}, {id = "cones", to = 0.8}}},
    {area = "broken_road1", svg = "broken_road1.svg", anchor = {x = 36, y = 28}, frames = 5, hit = "box",
     parts = {{id = "road"}, {id = "damage", to = 0.4}, {id = "gravel", from = 0.2, to = 0.8}, {id = "patch", from = 0.6}, {id = "cones", to = 0.8}}},
    {area = "broken_road2", svg = "broken_road2.svg", anchor = {x = 36, y = 28}, frames = 5, hit = "box",
     parts = {{id = "road"}, {id = "damage", to = 0.4}, {id = "gravel", from = 0.2, to = 0.8}, {id = "patch", from = 0.6}, {id = "cones", to = 0.8}}},
    {area = "bar_stone00", svg = "stone00.svg", anchor = {x = 28, y = 24}, frames = 5, hit = "box",
     parts = {{id = "whole", to = 0.4}, {id = "crack", from = 0.2, to = 0.4}, {id = "halves", from = 0.4, to = 0.6}, {id = "pieces", from = 0.6, to = 0.8}, {id = "chips", from = 0.8}}},
    {area = "bar_stone_big00", svg = "stone_big00.svg", anchor = {x = 44, y = 36}, frames = 5, hit = "box",
     parts = {{id = "chips"}, {id = "rock_a", to = 0.8}, {id = "rock_d", to = 0.6}, {id = "rock_b", to = 0.4}, {id = "rock_c", to = 0.2}}},
    {area = "stone_dynamite", svg = "stone_dynamite.svg", anchor = {x = 40, y = 30}, hit = "box",
     parts = {{id = "rock"}, {id = "mark"}}},
    {area = "bar_tree00", svg = "tree00.svg", anchor = {x = 52, y = 28}, frames = 5, hit = "box",
     parts = {{id = "shadow", to = 0.4}, {id = "trunk", to = 0.2}, {id = "crown", to = 0.4}, {id = "logs", from = 0.2, to = 0.6}, {id = "logs2", from = 0.6}, {id = "twigs", from = 0.4}}},
    {area = "bridge_wood00", svg = "bridge_wood00.svg", anchor = {x = 60, y = 32}, frames = 5, hit = "box",
     parts = {{id = "banks"}, {id = "water"}, {id = "span0"}, {id = "span2"}, {id = "wreck", to = 0.5}, {id = "scaffold", from = 0.25, to = 0.8}, {id = "span1", from = 0.5}, {id = "rails", from = 0.75}}},
    {area = "bridge_auto00", svg = "bridge_auto00.svg", anchor = {x = 76, y = 36}, frames = 5, hit = "box",
     parts = {{id = "banks"}, {id = "water"}, {id = "span0"}, {id = "span2"}, {id = "wreck", to = 0.5}, {id = "scaffold", from = 0.25, to = 0.8}, {id = "span1", from = 0.5}, {id = "rails", from = 0.75}}},
    {area = "bridge_auto01", svg = "bridge_auto01.svg", anchor = {x = 36, y = 116}, frames = 5, hit = "box",
     parts = {{id = "banks"}, {id = "water"}, {id = "moor"}, {id = "drift", to = 0.5}, {id = "ropes", from = 0.25, to = 0.8}, {id = "span", from = 0.5}, {id = "rails", from = 0.75}}},
    {area = "bigbridge00", svg = "bigbridge00.svg", anchor = {x = 100, y = 40}, frames = 5, hit = "box",
     parts = {{id = "banks"}, {id = "water"}, {id = "span0"}, {id = "span2"}, {id = "wreck", to = 0.5}, {id = "scaffold", from = 0.25, to = 0.8}, {id = "span1", from = 0.5}, {id = "rails", from = 0.75}}},
    {area = "dynamite", svg = "dynamite.svg", anchor = {x = 20, y = 20}, frames = 6, fps = 12, hit = "box",
     parts = {{id = "shadow"}, {id = "sticks"}, {id = "fuse"}, {id = "spark", pivot = {x = 36, y = 7}, pulse = 0.35, freq = 2}}},
    {area = "effect_explosion", svg = "explosion.svg", anchor = {x = 48, y = 48}, frames = 8, fps = 16,
     parts = {{id = "smoke", from = 0.375, pivot = {x = 48, y = 48}, pulse = 0.5, freq = 0.5, phase = -0.25}, {id = "fire", from = 0.125, to = 0.625, pivot = {x = 48, y = 48}, pulse = 0.45, freq = 0.5, phase = -0.25}, {id = "flash", to = 0.25}}},
    {area = "swarm0", svg = "swarm0.svg", anchor = {x = 40, y = 32}, frames = 5, fps = 10, hit = "box",
     parts = {{id = "cloud", to = 0.8, pivot = {x = 40, y = 32}, pulse = 0.06, freq = 2}, {id = "bees0", to = 1, move = {x = 1.5, y = 1}, freq = 2, phase = 0.000}, {id = "bees1", to = 1, move = {x = -1.2, y = 1.4}, freq = 2, phase = 0.167}, {id = "bees2", to = 0.8, move = {x = 1, y = -1.2}, freq = 2, phase = 0.333}, {id = "bees3", to = 0.8, move = {x = -1.6, y = 0.8}, freq = 2, phase = 0.500}, {id = "bees4", to = 0.6, move = {x = 1.2, y = -1.4}, freq = 2, phase = 0.667}, {id = "bees5", to = 0.4, move = {x = -1, y = 1.2}, freq = 2, phase = 0.833}}},
    {area = "swarm1", svg = "swarm1.svg", anchor = {x = 44, y = 34}, frames = 5, fps = 6, hit = "box",
     parts = {{id = "mud", from = 0.6}, {id = "flood", to = 0.8, pivot = {x = 44, y = 34}, pulse = 0.04, freq = 2}, {id = "ripples", to = 0.6, move = {x = 2, y = 0}, freq = 1}}},
  },
}
