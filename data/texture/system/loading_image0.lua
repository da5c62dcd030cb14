-- Sprite areas of the texture "loading_image0", built by tools/spritegen from art/loading_image0. Edit the art and rebuild.
local texture = "loading_image0"
local area

area = createTextureInfoEx("loading_image0")
addTextureInfoExNodes(area, texture, {
  {u = 0.00390625, v = 0.0078125, cu = 0.9921875, cv = 0.984375, dx = 0, dy = 252, w = 508, h = 252},
}, 0)
