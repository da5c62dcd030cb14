-- Sprite areas of the texture "highlight", built by tools/spritegen from art/highlight. Edit the art and rebuild.
local texture = "highlight"
local area

area = createTextureInfoEx("highlight")
addTextureInfoExNodes(area, texture, {
  {u = 0.0078125, v = 0.28125, cu = 0.359375, cv = 0.6875, dx = 46, dy = 22, w = 92, h = 44},
  {u = 0.375, v = 0.28125, cu = 0.359375, cv = 0.6875, dx = 46, dy = 22, w = 92, h = 44},
}, 0)
