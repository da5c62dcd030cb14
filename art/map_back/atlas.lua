-- The world map's painting, 2808 x 768, drawn whole as the decoration "map_back" about its centre:
-- one texture, so that no seam shows where a scaled screen would blend the edges of tiles.
return {
  name = "map_back",
  folder = "texture/map",
  width = 4096,
  padding = 0,
  sprites = {{area = "map_back", svg = "map_back.svg", anchor = {x = 1404, y = 384}}},
}
