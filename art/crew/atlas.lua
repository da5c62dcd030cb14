-- The crew member: one drawing seen from above, walking in 8 headings.
-- Heading h faces h x 45 degrees counterclockwise from east: 0 east, 2 north, 4 west, 6 south.
return {
  name = "crew",
  folder = "texture/units",
  width = 512,
  padding = 2,
  sprites = {
    {
      area = "crew_walk",
      svg = "crew.svg",
      anchor = {x = 32, y = 32},
      scale = 1.0,
      fps = 12,
      headings = 8,
      frames = 8,
      parts = {
        {id = "shadow"},
        -- The feet stride along the heading, the arms swing against them, the head bobs on each step.
        {id = "leg_l", move = {x = 7, y = 0}},
        {id = "leg_r", move = {x = 7, y = 0}, phase = 0.5},
        {id = "arm_l", move = {x = 4, y = 0}, phase = 0.5},
        {id = "arm_r", move = {x = 4, y = 0}},
        {id = "body", pivot = {x = 30, y = 32}, swing = 4},
        {id = "head", pivot = {x = 31, y = 32}, pulse = 0.04, freq = 2, phase = 0.25},
      },
      markers = {{id = "top", r = 0, g = 0, b = 255}},
      hit = "box",
    },
    {
      area = "crew_idle",
      svg = "crew.svg",
      anchor = {x = 32, y = 32},
      fps = 0,
      headings = 8,
      parts = {{id = "shadow"}, {id = "leg_l"}, {id = "leg_r"}, {id = "arm_l"}, {id = "arm_r"}, {id = "body"}, {id = "head"}},
      markers = {{id = "top", r = 0, g = 0, b = 255}},
      hit = "box",
    },
  },
}
