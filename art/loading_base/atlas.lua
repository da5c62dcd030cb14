-- The loading screen's backdrop.
return {
  name = "loading_base",
  folder = "texture/system",
  width = 1024,
  padding = 2,
  sprites = {{area = "loading_base", svg = "loading_base.svg", anchor = {x = 0, y = 0}}},
}
