-- Sprite areas of the texture "cracks", built by tools/spritegen from art/cracks. Edit the art and rebuild.
local texture = "cracks"
local area

area = createTextureInfoEx("crack0")
addTextureInfoExNodes(area, texture, {
  {u = 0.0078125, v = 0.3828125, cu = 0.46875, cv = 0.234375, dx = 57, dy = 12, w = 120, h = 30},
}, 0)

area = createTextureInfoEx("crack1")
addTextureInfoExNodes(area, texture, {
  {u = 0.0078125, v = 0.6328125, cu = 0.34765625, cv = 0.3515625, dx = 45, dy = 29, w = 89, h = 45},
}, 0)

area = createTextureInfoEx("crack2")
addTextureInfoExNodes(area, texture, {
  {u = 0.36328125, v = 0.7421875, cu = 0.51953125, cv = 0.2421875, dx = 67, dy = 15, w = 133, h = 31},
}, 0)
