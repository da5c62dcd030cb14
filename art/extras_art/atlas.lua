-- The concept-art pictures of the extras menu, concept0.svg to concept8.svg (320 x 180 units each),
-- as the list's pictures "artconcept_<i>" at one pixel a unit. tools/extrasart renders the same
-- drawings as the full-size preview and the picture the player downloads.
local sprites = {}
for i = 0, 8 do
  sprites[#sprites + 1] = {area = "artconcept_" .. i, svg = "concept" .. i .. ".svg", anchor = {x = 160, y = 90}}
end
return {
  name = "extras_art",
  folder = "texture/extra",
  width = 1024,
  padding = 2,
  sprites = sprites,
}
