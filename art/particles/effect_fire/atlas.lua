-- The glow spot of a lamp fire at night, drawn whole and tinted by the level.
return {
  name = "effect_fire",
  folder = "texture/particles",
  width = 128,
  cell = 128,
  sprites = {
    {area = "effect_fire", svg = "effect_fire.svg", anchor = {x = 64, y = 64}},
  },
}
