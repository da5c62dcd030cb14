-- Sprite areas of the texture "map", built by tools/spritegen from art/map. Edit the art and rebuild.
local texture = "map"
local area

area = createTextureInfoEx("map_ready")
addTextureInfoExNodes(area, texture, {
  {u = 0.00390625, v = 0.5078125, cu = 0.07421875, cv = 0.4765625, dx = 19, dy = 4, w = 38, h = 61},
}, 0)

area = createTextureInfoEx("map_finished")
addTextureInfoExNodes(area, texture, {
  {u = 0.08203125, v = 0.5078125, cu = 0.07421875, cv = 0.4765625, dx = 19, dy = 4, w = 38, h = 61},
}, 0)

area = createTextureInfoEx("map_star0")
addTextureInfoExNodes(area, texture, {
  {u = 0.00390625, v = 0.2890625, cu = 0.13671875, cv = 0.203125, dx = 35, dy = -44, w = 70, h = 26},
}, 0)

area = createTextureInfoEx("map_star1")
addTextureInfoExNodes(area, texture, {
  {u = 0.14453125, v = 0.2890625, cu = 0.13671875, cv = 0.203125, dx = 35, dy = -44, w = 70, h = 26},
}, 0)

area = createTextureInfoEx("map_star2")
addTextureInfoExNodes(area, texture, {
  {u = 0.28515625, v = 0.2890625, cu = 0.13671875, cv = 0.203125, dx = 35, dy = -44, w = 70, h = 26},
}, 0)

area = createTextureInfoEx("map_star3")
addTextureInfoExNodes(area, texture, {
  {u = 0.42578125, v = 0.2890625, cu = 0.13671875, cv = 0.203125, dx = 35, dy = -44, w = 70, h = 26},
}, 0)

area = createTextureInfoEx("map_star")
addTextureInfoExNodes(area, texture, {
  {u = 0.16015625, v = 0.5625, cu = 0.10546875, cv = 0.421875, dx = 27, dy = 27, w = 54, h = 54},
}, 0)

area = createTextureInfoEx("map_pt")
addTextureInfoExNodes(area, texture, {
  {u = 0.703125, v = 0.4140625, cu = 0.01953125, cv = 0.078125, dx = 5, dy = 5, w = 10, h = 10},
}, 0)

area = createTextureInfoEx("map_destr_bridge")
addTextureInfoExNodes(area, texture, {
  {u = 0.685546875, v = 0.7578125, cu = 0.12890625, cv = 0.2265625, dx = 33, dy = 14, w = 66, h = 29},
  {u = 0.56640625, v = 0.3046875, cu = 0.1328125, cv = 0.1875, dx = 34, dy = 12, w = 68, h = 24},
}, 0)

area = createTextureInfoEx("map_destr_house")
addTextureInfoExNodes(area, texture, {
  {u = 0.4296875, v = 0.6484375, cu = 0.09765625, cv = 0.3359375, dx = 25, dy = 4, w = 50, h = 43},
  {u = 0.818359375, v = 0.765625, cu = 0.109375, cv = 0.21875, dx = 28, dy = 4, w = 56, h = 28},
}, 0)

area = createTextureInfoEx("map_destr_forest")
addTextureInfoExNodes(area, texture, {
  {u = 0.26953125, v = 0.5703125, cu = 0.15625, cv = 0.4140625, dx = 40, dy = 14, w = 80, h = 53},
  {u = 0.53125, v = 0.6953125, cu = 0.150390625, cv = 0.2890625, dx = 39, dy = 12, w = 77, h = 37},
}, 0)
