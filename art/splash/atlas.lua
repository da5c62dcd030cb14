-- The studio's picture shown by the splash scene.
return {
  name = "splash_studio",
  folder = "texture/splash",
  width = 1024,
  padding = 2,
  sprites = {{area = "splash_studio", svg = "studio.svg", anchor = {x = 0, y = 0}}},
}
