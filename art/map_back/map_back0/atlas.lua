-- Tile 0 of the world map's painting: the third from x 0 of ../map_back.svg, drawn as the
-- decoration "map_back0" about its centre. Each tile fills its texture's whole width and reaches 44
-- units under its neighbours; the drawing fades each tile in and out at its edges (see there).
return {
  name = "map_back0",
  folder = "texture/map",
  width = 1024,
  padding = 0,
  sprites = {{area = "map_back0", svg = "../map_back.svg", anchor = {x = 468, y = 384},
              crop = {x = -44, y = -2, w = 1024, h = 772}, parts = {{id = "tile0"}}}},
}
