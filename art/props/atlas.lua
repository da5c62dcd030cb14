-- Props placed on the roads: a traffic cone and a warning beacon whose light turns.
return {
  name = "props",
  folder = "texture/props",
  width = 256,
  padding = 2,
  sprites = {
    {
      area = "prop_cone",
      svg = "cone.svg",
      anchor = {x = 20, y = 20},
      parts = {{id = "shadow"}, {id = "cone"}},
      markers = {{id = "approach", r = 255, g = 0, b = 0}},
      hit = {{x = 8, y = 8}, {x = 32, y = 8}, {x = 32, y = 32}, {x = 8, y = 32}},
    },
    {
      area = "prop_beacon",
      svg = "beacon.svg",
      anchor = {x = 24, y = 24},
      fps = 10,
      frames = 10,
      parts = {{id = "beam", pivot = {x = 24, y = 24}, spin = 360}, {id = "post"}},
      markers = {{id = "approach", r = 255, g = 0, b = 0}},
      hit = {{x = 16, y = 16}, {x = 32, y = 16}, {x = 32, y = 32}, {x = 16, y = 32}},
    },
  },
}
