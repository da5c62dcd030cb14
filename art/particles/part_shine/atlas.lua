-- Light rays, one row each: eight widths of a ray fading to black along its length (u from the emitter
-- outward), for additive blending.
return {
  name = "part_shine",
  folder = "texture/particles",
  width = 16,
  cell = 16,
  sprites = {
    {area = "part_shine", svg = "part_shine.svg", anchor = {x = 8, y = 8}, frames = 8, parts = {{id = "ray", pivot = {x = 0, y = 8}, pulse = 0.3}}},
  },
}
