-- Water on the level's ground. Rivers, lakes and coasts are laid like the dirt road, in three passes over the
-- same water nodes (about 40 units apart), so that the patches join without seams: first "water_bank", the
-- sand of the shore, under every node, then "water_shallow", the light water along it, then "water_deep", the
-- open water with its ripples. Each is an "anim=" decoration, which takes the decoration's scale and angle:
-- scaled patches make wide lakes and the sea. "water0" (the sea), "water1" (river blue) and "water2"
-- (shallows): tiles that repeat over the whole level, laid by the editor's water buttons. "water_bridge": a
-- wooden road bridge lying east to west, turned with the decoration's angle.
return {
  name = "water",
  folder = "texture/props",
  width = 1024,
  padding = 2,
  sprites = {
    {area = "water_bank", svg = "bank.svg", anchor = {x = 62, y = 62}},
    {area = "water_shallow", svg = "shallow.svg", anchor = {x = 50, y = 50}},
    {area = "water_deep", svg = "deep.svg", anchor = {x = 38, y = 38}, fps = 4, frames = 8,
     parts = {{id = "deep"}, {id = "ripples", pivot = {x = 38, y = 38}, pulse = 0.06}}},
    {area = "water0", svg = "tile0.svg", anchor = {x = 0, y = 0}, fps = 4, frames = 8,
     parts = {{id = "sea"}, {id = "ripples", pivot = {x = 64, y = 48}, pulse = 0.04}}},
    {area = "water1", svg = "tile1.svg", anchor = {x = 0, y = 0}, fps = 4, frames = 8,
     parts = {{id = "river"}, {id = "ripples", pivot = {x = 64, y = 48}, pulse = 0.04}}},
    {area = "water2", svg = "tile2.svg", anchor = {x = 0, y = 0}, fps = 4, frames = 8,
     parts = {{id = "shallows"}, {id = "ripples", pivot = {x = 64, y = 48}, pulse = 0.04}}},
    {area = "water_bridge", svg = "bridge.svg", anchor = {x = 88, y = 36}, hit = "box"},
  },
}
