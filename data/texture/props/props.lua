-- Sprite areas of the texture "props", built by tools/spritegen from art/props. Edit the art and rebuild.
local texture = "props"
local area

area = createTextureInfoEx("prop_cone")
addTextureInfoExNodes(area, texture, {
  {u = 0.0078125, v = 0.5078125, cu = 0.1015625, cv = 0.2109375, dx = 12, dy = 15, w = 26, h = 27},
}, 0)
addBoundInfoExNodes(area, {{x = -12, y = 12}, {x = 12, y = 12}, {x = 12, y = -12}, {x = -12, y = -12}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = 0, y = -16}})

area = createTextureInfoEx("prop_beacon")
addTextureInfoExNodes(area, texture, {
  {u = 0.1171875, v = 0.578125, cu = 0.125, cv = 0.140625, dx = 9, dy = 9, w = 32, h = 18},
  {u = 0.3984375, v = 0.7734375, cu = 0.12109375, cv = 0.2109375, dx = 9, dy = 9, w = 31, h = 27},
  {u = 0.0078125, v = 0.734375, cu = 0.08984375, cv = 0.25, dx = 9, dy = 9, w = 23, h = 32},
  {u = 0.10546875, v = 0.734375, cu = 0.08984375, cv = 0.25, dx = 14, dy = 9, w = 23, h = 32},
  {u = 0.52734375, v = 0.7734375, cu = 0.12109375, cv = 0.2109375, dx = 22, dy = 9, w = 31, h = 27},
  {u = 0.25, v = 0.578125, cu = 0.125, cv = 0.140625, dx = 23, dy = 9, w = 32, h = 18},
  {u = 0.65625, v = 0.7734375, cu = 0.12109375, cv = 0.2109375, dx = 22, dy = 18, w = 31, h = 27},
  {u = 0.203125, v = 0.734375, cu = 0.08984375, cv = 0.25, dx = 14, dy = 23, w = 23, h = 32},
  {u = 0.30078125, v = 0.734375, cu = 0.08984375, cv = 0.25, dx = 9, dy = 23, w = 23, h = 32},
  {u = 0.78515625, v = 0.7734375, cu = 0.12109375, cv = 0.2109375, dx = 9, dy = 18, w = 31, h = 27},
}, 10)
addBoundInfoExNodes(area, {{x = -8, y = 8}, {x = 8, y = 8}, {x = 8, y = -8}, {x = -8, y = -8}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = 0, y = -16}})
