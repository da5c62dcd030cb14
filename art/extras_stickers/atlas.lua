-- The sticker album of the extras menu and the stickers a player finds on the levels, drawn in
-- sticker0.svg to sticker9.svg (200 units square): "stickericon<i>" the sticker as found and
-- "nostickericon<i>" its empty place, each placed left of the album's middle for an even number and
-- right of it for an odd one, so that the album's overlapping rows read as two columns;
-- "sticker_<i>", the small pickup that a level places.
local sprites = {}
for i = 0, 9 do
  local svg = "sticker" .. i .. ".svg"
  local side = i % 2 == 0 and 1 or -1  -- the anchor past the drawing moves it left or right
  local anchor = {x = 100 + 134 * side, y = 100}
  sprites[#sprites + 1] = {area = "stickericon" .. i, svg = svg, anchor = anchor, scale = 1.12, parts = {{id = "sticker"}}}
  sprites[#sprites + 1] = {area = "nostickericon" .. i, svg = svg, anchor = anchor, scale = 1.12, parts = {{id = "slot"}}}
  sprites[#sprites + 1] = {area = "sticker_" .. i, svg = svg, anchor = {x = 100, y = 100}, scale = 0.22,
                           parts = {{id = "sticker"}}, hit = "box"}
end
return {
  name = "extras_stickers",
  folder = "texture/extra",
  width = 1024,
  padding = 2,
  sprites = sprites,
}
