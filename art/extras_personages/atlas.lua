-- The characters of the game, drawn in person0.svg to person6.svg: "persimage<i>", the portrait of
-- the character's page (300 x 300), and "persicon<i>", the head-and-shoulders cameo of the characters'
-- list (136 x 96, on the icon card).
local sprites = {}
for i = 0, 6 do
  local svg = "person" .. i .. ".svg"
  sprites[#sprites + 1] = {area = "persimage" .. i, svg = svg, anchor = {x = 150, y = 150}, parts = {{id = "portrait"}}}
  sprites[#sprites + 1] = {area = "persicon" .. i, svg = svg, anchor = {x = 400, y = 150}, parts = {{id = "cameo"}}}
end
return {
  name = "extras_personages",
  folder = "texture/extra",
  width = 1024,
  padding = 2,
  sprites = sprites,
}
