-- Sprite areas of the texture "part_smoke", built by tools/spritegen from art/particles/part_smoke. Edit the art and rebuild.
local texture = "part_smoke"
local area

area = createTextureInfoEx("part_smoke")
addTextureInfoExNodes(area, texture, {
  {u = 0.0625, v = 0.0625, cu = 0.875, cv = 0.875, dx = 28, dy = 28, w = 56, h = 56},
}, 0)
