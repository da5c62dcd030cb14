-- The game's title card shown by the splash scene.
return {
  name = "splash_title",
  folder = "texture/splash",
  width = 1024,
  padding = 2,
  sprites = {{area = "splash_title", svg = "title.svg", anchor = {x = 0, y = 0}}},
}
