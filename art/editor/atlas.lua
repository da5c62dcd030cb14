-- The level editor's toolbar cells, loaded with the interface: "editor_empty" (the cell every icon is
-- drawn on), the command bar's "editor_info", "editor_freeze", "editor_save", "editor_sort",
-- "editor_road", the palettes' "editor_back", "editor_level", "editor_road_add", "editor_node",
-- "editor_prev", "editor_next", "editor_level_up", "editor_level_down", "editor_level_del", and
-- "editor_water" and "editor_land", tiles that are also placed as decorations.
local names = {
  "editor_empty", "editor_info", "editor_freeze", "editor_save", "editor_sort", "editor_road",
  "editor_back", "editor_level", "editor_road_add", "editor_node", "editor_water", "editor_land",
  "editor_prev", "editor_next", "editor_level_down", "editor_level_up", "editor_level_del",
}
local sprites = {}
for _, name in ipairs(names) do
  sprites[#sprites + 1] = {area = name, svg = "icons.svg", anchor = {x = 32, y = 32}, parts = {{id = name}}}
end
return {
  name = "editor",
  folder = "texture/gui",
  width = 1024,
  cell = 64,
  sprites = sprites,
}
