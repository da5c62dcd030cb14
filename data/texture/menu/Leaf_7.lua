-- Sprite areas of the texture "Leaf_7", built by tools/spritegen from art/menu_scene/leaves/leaf_7. Edit the art and rebuild.
local texture = "Leaf_7"
local area

area = createTextureInfoEx("Leaf_7")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.25, cu = 0.71875, cv = 0.75, dx = 12, dy = 12, w = 23, h = 24},
}, 0)
