-- Sprite areas of the texture "part_flame", built by tools/spritegen from art/particles/part_flame. Edit the art and rebuild.
local texture = "part_flame"
local area

area = createTextureInfoEx("part_flame")
addTextureInfoExNodes(area, texture, {
  {u = 0.125, v = 0.03125, cu = 0.75, cv = 0.75, dx = 12, dy = 15, w = 24, h = 24},
}, 0)
