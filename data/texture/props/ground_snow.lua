-- Sprite areas of the texture "ground_snow", built by tools/spritegen from art/ground_snow. Edit the art and rebuild.
local texture = "ground_snow"
local area

area = createTextureInfoEx("ground_snow")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.1982421875, cu = 0.7568359375, cv = 0.7998046875, dx = 73, dy = 48, w = 1550, h = 819},
}, 0)
