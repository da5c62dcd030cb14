-- Sprite areas of the texture "part_smoke", built by tools/spritegen from art/particles/part_smoke. Edit the art and rebuild.
local texture = "part_smoke"
local area

area = createTextureInfoEx("part_smoke")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 32, dy = 32, w = 64, h = 64},
}, 0)
