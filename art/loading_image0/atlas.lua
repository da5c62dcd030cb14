-- The first picture shown on the loading screen.
return {
  name = "loading_image0",
  folder = "texture/system",
  width = 512,
  padding = 2,
  sprites = {{area = "loading_image0", svg = "loading_image0.svg", anchor = {x = 0, y = 0}}},
}
