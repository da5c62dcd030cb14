-- The bonus-content screens' own pictures:
-- "Guide_level_ico_back", the card behind an icon of the strategy guide's and the characters' rows;
-- "lvliconback" and "pershighlight", the glow over an icon under the pointer; "lvliconlock", the veil
-- and padlock over a level still locked; "art_iconback", the frame over a concept-art picture under
-- the pointer; "Song_bg", the plate of a soundtrack row.
-- The buttons of the rows have four frames each (the list items show frame 0 normally, 2 under the
-- pointer and 3 while pressed; 1 is the normal face again): "checkoff_bt" and "checkon_bt", the
-- download tick box empty and ticked; "play_bt" and "pause_bt".
local function states(area, svg, normal, hover, down, top)
  local parts = {}
  local function add(id, from, to) parts[#parts + 1] = {id = id, from = from, to = to} end
  add(normal, 0, 0.5)
  add(hover, 0.5, 0.75)
  add(down, 0.75, 1)
  for _, id in ipairs(top) do add(id[1], id[2] or 0, id[3] or 1) end
  return {area = area, svg = svg, anchor = {x = 20, y = 20}, frames = 4, parts = parts}
end

local function round(area, symbol)
  local sprite = states(area, "play.svg", "face", "face_hover", "face_down", {{"shine"}, {symbol}})
  sprite.anchor = {x = 24, y = 24}
  return sprite
end

return {
  name = "extras_gui",
  folder = "texture/extra",
  width = 1024,
  padding = 2,
  sprites = {
    {area = "Guide_level_ico_back", svg = "ico_back.svg", anchor = {x = 75, y = 55}},
    {area = "lvliconback", svg = "icon_hover.svg", anchor = {x = 74, y = 54}},
    {area = "pershighlight", svg = "icon_hover.svg", anchor = {x = 74, y = 54}},
    {area = "lvliconlock", svg = "icon_lock.svg", anchor = {x = 68, y = 48}},
    {area = "art_iconback", svg = "art_hover.svg", anchor = {x = 168, y = 98}},
    {area = "Song_bg", svg = "song_bg.svg", anchor = {x = 220, y = 30}},
    states("checkoff_bt", "tick.svg", "off", "off_hover", "off_down", {}),
    states("checkon_bt", "tick.svg", "off", "off_hover", "off_down", {{"mark", 0, 0.5}, {"mark_hover", 0.5, 1}}),
    round("play_bt", "triangle"),
    round("pause_bt", "bars"),
  },
}
