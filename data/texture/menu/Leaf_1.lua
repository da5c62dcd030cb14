-- Sprite areas of the texture "Leaf_1", built by tools/spritegen from art/menu_scene/leaves/leaf_1. Edit the art and rebuild.
local texture = "Leaf_1"
local area

area = createTextureInfoEx("Leaf_1")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.125, cu = 0.5625, cv = 0.875, dx = 9, dy = 14, w = 18, h = 28},
}, 0)
