-- The camp: the bonfire (its flames and smoke are the "fire" and "smoke" particles), the generator and
-- the water pump, seen from above.
return {
  name = "camp",
  folder = "texture/props",
  width = 512,
  padding = 2,
  sprites = {
    {area = "bonfire", svg = "bonfire.svg", anchor = {x = 32, y = 34}, hit = "box",
     parts = {{id = "shadow"}, {id = "ash"}, {id = "logs"}, {id = "embers"}, {id = "stones"}}},
    -- The machines, each the "base" animation of its kind; a running machine trembles where it stands.
    {area = "generator", svg = "generator.svg", anchor = {x = 32, y = 40}, hit = "box",
     parts = {{id = "shadow"}, {id = "skids"}, {id = "housing"}, {id = "exhaust"}}},
    {area = "waterpump", svg = "waterpump.svg", anchor = {x = 32, y = 40}, hit = "box",
     parts = {{id = "shadow"}, {id = "hose"}, {id = "frame"}, {id = "motor"}, {id = "pump"}}},
  },
}
