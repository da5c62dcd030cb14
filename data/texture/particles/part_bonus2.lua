-- Sprite areas of the texture "part_bonus2", built by tools/spritegen from art/particles/part_bonus2. Edit the art and rebuild.
local texture = "part_bonus2"
local area

area = createTextureInfoEx("part_bonus2")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 32, dy = 32, w = 64, h = 64},
}, 0)
