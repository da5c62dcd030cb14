-- Sprite areas of the texture "Leaf_4", built by tools/spritegen from art/menu_scene/leaves/leaf_4. Edit the art and rebuild.
local texture = "Leaf_4"
local area

area = createTextureInfoEx("Leaf_4")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.125, cu = 0.4375, cv = 0.875, dx = 7, dy = 14, w = 14, h = 28},
}, 0)
