-- The loading screen's progress picture, filled clockwise as a pie.
return {
  name = "loading_progress",
  folder = "texture/system",
  width = 128,
  padding = 2,
  sprites = {{area = "loading_progress", svg = "loading_progress.svg", anchor = {x = 0, y = 0}}},
}
