-- Sprite areas of the texture "effect_fire", built by tools/spritegen from art/particles/effect_fire. Edit the art and rebuild.
local texture = "effect_fire"
local area

area = createTextureInfoEx("effect_fire")
addTextureInfoExNodes(area, texture, {
  {u = 0, v = 0, cu = 1, cv = 1, dx = 64, dy = 64, w = 128, h = 128},
}, 0)
