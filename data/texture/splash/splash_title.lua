-- Sprite areas of the texture "splash_title", built by tools/spritegen from art/splash. Edit the art and rebuild.
local texture = "splash_title"
local area

area = createTextureInfoEx("splash_title")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.00390625, cu = 0.99609375, cv = 0.9921875, dx = 0, dy = 508, w = 1020, h = 508},
}, 0)
