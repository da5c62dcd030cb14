-- The splash scene: the game's title card for three seconds on its dark blue.
-- The loading screen that follows is laid out before the locale is set, so its label's system font
-- is made here.
updateTextures(getDataPath() .. "/font/en/")

function FillSplash(splash)
  setSplashBackColor(splash, 0.07, 0.1, 0.16)
  local node = addSplashNode(splash, 3)
  addSplashNodeImage(node, "splash_title", 171, 128, 1024, 512)
end
