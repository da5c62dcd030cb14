-- Sprite effects played at points: the firework burst of a salute; "meteor0", a meteor of the shower;
-- "effect_ember", the glow of a fallen star's shard, drawn on a level's additive sprite layer.
-- The pulse highlights that point the player to an object are rings of the hover highlight's sprite
-- (art/highlight), one name for both.
return {
  name = "effects",
  folder = "texture/effects",
  width = 256,
  padding = 2,
  sprites = {
    {
      area = "effect_firework",
      svg = "firework.svg",
      anchor = {x = 32, y = 32},
      fps = 16,
      frames = 8,
      -- The sparks fly out over the burst while the flash at the centre shrinks.
      parts = {
        {id = "sparks", pivot = {x = 32, y = 32}, pulse = 0.6, freq = 0.5, phase = -0.25, spin = 30},
        {id = "flash", pivot = {x = 32, y = 32}, pulse = -0.5, freq = 0.5, phase = -0.25},
      },
    },
    {area = "meteor0", svg = "meteor.svg", anchor = {x = 20, y = 20}, parts = {{id = "rock"}}},
    {area = "effect_ember", svg = "ember.svg", anchor = {x = 32, y = 32}, parts = {{id = "glow"}}},
  },
}
