-- Sprite areas of the texture "extras_stickers", built by tools/spritegen from art/extras_stickers. Edit the art and rebuild.
local texture = "extras_stickers"
local area

area = createTextureInfoEx("stickericon0")
addTextureInfoExNodes(area, texture, {
  {u = 0.3662109375, v = 0.7900390625, cu = 0.20703125, cv = 0.2080078125, dx = 255, dy = 109, w = 212, h = 213},
}, 0)

area = createTextureInfoEx("nostickericon0")
addTextureInfoExNodes(area, texture, {
  {u = 0.2099609375, v = 0.578125, cu = 0.205078125, cv = 0.205078125, dx = 255, dy = 105, w = 210, h = 210},
}, 0)

area = createTextureInfoEx("sticker_0")
addTextureInfoExNodes(area, texture, {
  {u = 0.81640625, v = 0.3251953125, cu = 0.041015625, cv = 0.0419921875, dx = 21, dy = 22, w = 42, h = 43},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -22}, {x = 21, y = -22}, {x = 21, y = 21}, {x = -21, y = 21}})

area = createTextureInfoEx("stickericon1")
addTextureInfoExNodes(area, texture, {
  {u = 0.6123046875, v = 0.373046875, cu = 0.2021484375, cv = 0.2001953125, dx = -48, dy = 105, w = 207, h = 205},
}, 0)

area = createTextureInfoEx("nostickericon1")
addTextureInfoExNodes(area, texture, {
  {u = 0.41015625, v = 0.169921875, cu = 0.201171875, cv = 0.197265625, dx = -47, dy = 101, w = 206, h = 202},
}, 0)

area = createTextureInfoEx("sticker_1")
addTextureInfoExNodes(area, texture, {
  {u = 0.0400390625, v = 0.125, cu = 0.0400390625, cv = 0.0400390625, dx = 20, dy = 21, w = 41, h = 41},
}, 0)
addBoundInfoExNodes(area, {{x = -20, y = -21}, {x = 21, y = -21}, {x = 21, y = 20}, {x = -20, y = 20}})

area = createTextureInfoEx("stickericon2")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.78515625, cu = 0.1806640625, cv = 0.212890625, dx = 241, dy = 111, w = 185, h = 218},
}, 0)

area = createTextureInfoEx("nostickericon2")
addTextureInfoExNodes(area, texture, {
  {u = 0.1845703125, v = 0.7880859375, cu = 0.1796875, cv = 0.2099609375, dx = 242, dy = 108, w = 184, h = 215},
}, 0)

area = createTextureInfoEx("sticker_2")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.123046875, cu = 0.0361328125, cv = 0.0419921875, dx = 18, dy = 22, w = 37, h = 43},
}, 0)
addBoundInfoExNodes(area, {{x = -18, y = -22}, {x = 19, y = -22}, {x = 19, y = 21}, {x = -18, y = 21}})

area = createTextureInfoEx("stickericon3")
addTextureInfoExNodes(area, texture, {
  {u = 0.6240234375, v = 0.5791015625, cu = 0.2021484375, cv = 0.2041015625, dx = -48, dy = 107, w = 207, h = 209},
}, 0)

area = createTextureInfoEx("nostickericon3")
addTextureInfoExNodes(area, texture, {
  {u = 0.2060546875, v = 0.3720703125, cu = 0.201171875, cv = 0.201171875, dx = -47, dy = 103, w = 206, h = 206},
}, 0)

area = createTextureInfoEx("sticker_3")
addTextureInfoExNodes(area, texture, {
  {u = 0.08203125, v = 0.125, cu = 0.0400390625, cv = 0.0400390625, dx = 20, dy = 21, w = 41, h = 41},
}, 0)
addBoundInfoExNodes(area, {{x = -20, y = -21}, {x = 21, y = -21}, {x = 21, y = 20}, {x = -20, y = 20}})

area = createTextureInfoEx("stickericon4")
addTextureInfoExNodes(area, texture, {
  {u = 0.5751953125, v = 0.7900390625, cu = 0.20703125, cv = 0.2080078125, dx = 255, dy = 109, w = 212, h = 213},
}, 0)

area = createTextureInfoEx("nostickericon4")
addTextureInfoExNodes(area, texture, {
  {u = 0.2099609375, v = 0.578125, cu = 0.205078125, cv = 0.205078125, dx = 255, dy = 105, w = 210, h = 210},
}, 0)

area = createTextureInfoEx("sticker_4")
addTextureInfoExNodes(area, texture, {
  {u = 0.859375, v = 0.3251953125, cu = 0.041015625, cv = 0.0419921875, dx = 21, dy = 22, w = 42, h = 43},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -22}, {x = 21, y = -22}, {x = 21, y = 21}, {x = -21, y = 21}})

area = createTextureInfoEx("stickericon5")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.1669921875, cu = 0.2021484375, cv = 0.2001953125, dx = -48, dy = 105, w = 207, h = 205},
}, 0)

area = createTextureInfoEx("nostickericon5")
addTextureInfoExNodes(area, texture, {
  {u = 0.41015625, v = 0.169921875, cu = 0.201171875, cv = 0.197265625, dx = -47, dy = 101, w = 206, h = 202},
}, 0)

area = createTextureInfoEx("sticker_5")
addTextureInfoExNodes(area, texture, {
  {u = 0.1240234375, v = 0.125, cu = 0.0400390625, cv = 0.0400390625, dx = 20, dy = 21, w = 41, h = 41},
}, 0)
addBoundInfoExNodes(area, {{x = -20, y = -21}, {x = 21, y = -21}, {x = 21, y = 20}, {x = -20, y = 20}})

area = createTextureInfoEx("stickericon6")
addTextureInfoExNodes(area, texture, {
  {u = 0.2060546875, v = 0.1669921875, cu = 0.2021484375, cv = 0.2001953125, dx = 252, dy = 105, w = 207, h = 205},
}, 0)

area = createTextureInfoEx("nostickericon6")
addTextureInfoExNodes(area, texture, {
  {u = 0.61328125, v = 0.169921875, cu = 0.201171875, cv = 0.197265625, dx = 253, dy = 101, w = 206, h = 202},
}, 0)

area = createTextureInfoEx("sticker_6")
addTextureInfoExNodes(area, texture, {
  {u = 0.166015625, v = 0.125, cu = 0.0400390625, cv = 0.0400390625, dx = 20, dy = 21, w = 41, h = 41},
}, 0)
addBoundInfoExNodes(area, {{x = -20, y = -21}, {x = 21, y = -21}, {x = 21, y = 20}, {x = -20, y = 20}})

area = createTextureInfoEx("stickericon7")
addTextureInfoExNodes(area, texture, {
  {u = 0.7841796875, v = 0.7900390625, cu = 0.2060546875, cv = 0.2080078125, dx = -46, dy = 109, w = 211, h = 213},
}, 0)

area = createTextureInfoEx("nostickericon7")
addTextureInfoExNodes(area, texture, {
  {u = 0.4169921875, v = 0.578125, cu = 0.205078125, cv = 0.205078125, dx = -45, dy = 105, w = 210, h = 210},
}, 0)

area = createTextureInfoEx("sticker_7")
addTextureInfoExNodes(area, texture, {
  {u = 0.90234375, v = 0.3251953125, cu = 0.041015625, cv = 0.0419921875, dx = 21, dy = 22, w = 42, h = 43},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -22}, {x = 21, y = -22}, {x = 21, y = 21}, {x = -21, y = 21}})

area = createTextureInfoEx("stickericon8")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.369140625, cu = 0.2021484375, cv = 0.2041015625, dx = 252, dy = 107, w = 207, h = 209},
}, 0)

area = createTextureInfoEx("nostickericon8")
addTextureInfoExNodes(area, texture, {
  {u = 0.4091796875, v = 0.3720703125, cu = 0.201171875, cv = 0.201171875, dx = 253, dy = 103, w = 206, h = 206},
}, 0)

area = createTextureInfoEx("sticker_8")
addTextureInfoExNodes(area, texture, {
  {u = 0.2080078125, v = 0.125, cu = 0.0400390625, cv = 0.0400390625, dx = 20, dy = 21, w = 41, h = 41},
}, 0)
addBoundInfoExNodes(area, {{x = -20, y = -21}, {x = 21, y = -21}, {x = 21, y = 20}, {x = -20, y = 20}})

area = createTextureInfoEx("stickericon9")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.5751953125, cu = 0.2060546875, cv = 0.2080078125, dx = -46, dy = 109, w = 211, h = 213},
}, 0)

area = createTextureInfoEx("nostickericon9")
addTextureInfoExNodes(area, texture, {
  {u = 0.4169921875, v = 0.578125, cu = 0.205078125, cv = 0.205078125, dx = -45, dy = 105, w = 210, h = 210},
}, 0)

area = createTextureInfoEx("sticker_9")
addTextureInfoExNodes(area, texture, {
  {u = 0.9453125, v = 0.3251953125, cu = 0.041015625, cv = 0.0419921875, dx = 21, dy = 22, w = 42, h = 43},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -22}, {x = 21, y = -22}, {x = 21, y = 21}, {x = -21, y = 21}})
