-- The icon beside the map's hint that the player can now afford something in the shop, drawn
-- whole by an image control.
return {
  name = "map_hint",
  folder = "texture/map",
  width = 64,
  cell = 64,
  sprites = {{area = "map_hint", svg = "hint.svg", anchor = {x = 32, y = 32}}},
}
