-- The level scene's own signs, loaded with the interface (the scene asks for them when a level starts):
-- "target": the order sign over an object with queued orders, bobbing in 8 frames, anchored at its tip;
-- "progress": the work bar, frame 0 the empty track and frame 1 the full bar, both the same size so that
-- the fill, cut to the progress, lies exactly over the track; "gui_arrow": the tutorial's pointer,
-- nudging toward the target at its lower left in 8 frames, anchored at its centre.
return {
  name = "level_signs",
  folder = "texture/gui",
  width = 128,
  padding = 2,
  sprites = {
    {area = "target", svg = "target.svg", anchor = {x = 14, y = 38}, frames = 8, fps = 8,
     parts = {{id = "pin", move = {x = 0, y = -2}}}},
    {area = "progress", svg = "progress.svg", anchor = {x = 22, y = 5}, frames = 2,
     parts = {{id = "track", to = 0.5}, {id = "fill", from = 0.5}, {id = "edge"}}},
    {area = "gui_arrow", svg = "arrow.svg", anchor = {x = 22, y = 22}, frames = 8, fps = 10,
     parts = {{id = "arrow", move = {x = -3, y = 3}}}},
  },
}
