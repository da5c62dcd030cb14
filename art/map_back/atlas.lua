-- The world map's painting, 2808 x 768, drawn whole as the decoration "map_back" about its centre:
-- one texture, so that no seam shows where a scaled screen would blend the edges of tiles. A folder
-- of its own: it is read when the map is first shown, not at start-up.
return {
  name = "map_back",
  folder = "texture/map_back",
  width = 4096,
  padding = 0,
  sprites = {{area = "map_back", svg = "map_back.svg", anchor = {x = 1404, y = 384}}},
}
