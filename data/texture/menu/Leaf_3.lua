-- Sprite areas of the texture "Leaf_3", built by tools/spritegen from art/menu_scene/leaves/leaf_3. Edit the art and rebuild.
local texture = "Leaf_3"
local area

area = createTextureInfoEx("Leaf_3")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.15625, cu = 0.875, cv = 0.84375, dx = 14, dy = 12, w = 28, h = 27},
}, 0)
