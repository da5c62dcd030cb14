-- Sprite areas of the texture "Leaf_5", built by tools/spritegen from art/menu_scene/leaves/leaf_5. Edit the art and rebuild.
local texture = "Leaf_5"
local area

area = createTextureInfoEx("Leaf_5")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0.21875, cu = 0.78125, cv = 0.78125, dx = 12, dy = 12, w = 25, h = 25},
}, 0)
