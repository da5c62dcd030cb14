-- Sprite areas of the texture "part_flame", built by tools/spritegen from art/particles/part_flame. Edit the art and rebuild.
local texture = "part_flame"
local area

area = createTextureInfoEx("part_flame")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 16, dy = 16, w = 32, h = 32},
}, 0)
