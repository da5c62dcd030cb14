-- The hover highlight under the object the pointer is on, stretched over the object's ground
-- rectangle: frame 0 when no unit can be sent there (red), frame 1 when one can (gold). The level's
-- pulse highlights draw frame 0 as rings that grow from the object's place and fade, centred on it.
return {
  name = "highlight",
  folder = "texture/props",
  width = 256,
  padding = 2,
  sprites = {
    {area = "highlight", svg = "highlight.svg", anchor = {x = 48, y = 24}, frames = 2,
     parts = {{id = "refused", to = 0.5}, {id = "allowed", from = 0.5}}},
  },
}
