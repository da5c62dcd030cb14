-- Sprite areas of the texture "loading_base", built by tools/spritegen from art/loading_base. Edit the art and rebuild.
local texture = "loading_base"
local area

area = createTextureInfoEx("loading_base")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.00390625, cu = 0.99609375, cv = 0.9921875, dx = 0, dy = 508, w = 1020, h = 508},
}, 0)
