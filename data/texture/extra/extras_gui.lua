-- Sprite areas of the texture "extras_gui", built by tools/spritegen from art/extras_gui. Edit the art and rebuild.
local texture = "extras_gui"
local area

area = createTextureInfoEx("Guide_level_ico_back")
addTextureInfoExNodes(area, texture, {
  {u = 0.33203125, v = 0.78125, cu = 0.146484375, cv = 0.21484375, dx = 75, dy = 55, w = 150, h = 110},
}, 0)

area = createTextureInfoEx("lvliconback")
addTextureInfoExNodes(area, texture, {
  {u = 0.48046875, v = 0.78515625, cu = 0.14453125, cv = 0.2109375, dx = 74, dy = 54, w = 148, h = 108},
}, 0)

area = createTextureInfoEx("pershighlight")
addTextureInfoExNodes(area, texture, {
  {u = 0.48046875, v = 0.78515625, cu = 0.14453125, cv = 0.2109375, dx = 74, dy = 54, w = 148, h = 108},
}, 0)

area = createTextureInfoEx("lvliconlock")
addTextureInfoExNodes(area, texture, {
  {u = 0.626953125, v = 0.80859375, cu = 0.1328125, cv = 0.1875, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("art_iconback")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.61328125, cu = 0.328125, cv = 0.3828125, dx = 168, dy = 98, w = 336, h = 196},
}, 0)

area = createTextureInfoEx("Song_bg")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.4921875, cu = 0.4296875, cv = 0.1171875, dx = 220, dy = 30, w = 440, h = 60},
}, 0)

area = createTextureInfoEx("checkoff_bt")
addTextureInfoExNodes(area, texture, {
  {u = 0.7265625, v = 0.53125, cu = 0.0390625, cv = 0.078125, dx = 20, dy = 20, w = 40, h = 40},
  {u = 0.7265625, v = 0.53125, cu = 0.0390625, cv = 0.078125, dx = 20, dy = 20, w = 40, h = 40},
  {u = 0.767578125, v = 0.53125, cu = 0.0390625, cv = 0.078125, dx = 20, dy = 20, w = 40, h = 40},
  {u = 0.80859375, v = 0.53125, cu = 0.0390625, cv = 0.078125, dx = 20, dy = 20, w = 40, h = 40},
}, 0)

area = createTextureInfoEx("checkon_bt")
addTextureInfoExNodes(area, texture, {
  {u = 0.849609375, v = 0.53125, cu = 0.0390625, cv = 0.078125, dx = 20, dy = 20, w = 40, h = 40},
  {u = 0.849609375, v = 0.53125, cu = 0.0390625, cv = 0.078125, dx = 20, dy = 20, w = 40, h = 40},
  {u = 0.890625, v = 0.53125, cu = 0.0390625, cv = 0.078125, dx = 20, dy = 20, w = 40, h = 40},
  {u = 0.931640625, v = 0.53125, cu = 0.0390625, cv = 0.078125, dx = 20, dy = 20, w = 40, h = 40},
}, 0)

area = createTextureInfoEx("play_bt")
addTextureInfoExNodes(area, texture, {
  {u = 0.43359375, v = 0.515625, cu = 0.046875, cv = 0.09375, dx = 24, dy = 24, w = 48, h = 48},
  {u = 0.43359375, v = 0.515625, cu = 0.046875, cv = 0.09375, dx = 24, dy = 24, w = 48, h = 48},
  {u = 0.482421875, v = 0.515625, cu = 0.046875, cv = 0.09375, dx = 24, dy = 24, w = 48, h = 48},
  {u = 0.53125, v = 0.515625, cu = 0.046875, cv = 0.09375, dx = 24, dy = 24, w = 48, h = 48},
}, 0)

area = createTextureInfoEx("pause_bt")
addTextureInfoExNodes(area, texture, {
  {u = 0.580078125, v = 0.515625, cu = 0.046875, cv = 0.09375, dx = 24, dy = 24, w = 48, h = 48},
  {u = 0.580078125, v = 0.515625, cu = 0.046875, cv = 0.09375, dx = 24, dy = 24, w = 48, h = 48},
  {u = 0.62890625, v = 0.515625, cu = 0.046875, cv = 0.09375, dx = 24, dy = 24, w = 48, h = 48},
  {u = 0.677734375, v = 0.515625, cu = 0.046875, cv = 0.09375, dx = 24, dy = 24, w = 48, h = 48},
}, 0)
