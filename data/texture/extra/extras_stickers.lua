-- Sprite areas of the texture "extras_stickers", built by tools/spritegen from art/extras_stickers. Edit the art and rebuild.
local texture = "extras_stickers"
local area

area = createTextureInfoEx("stickericon0")
addTextureInfoExNodes(area, texture, {
  {u = 0.369140625, v = 0.7890625, cu = 0.20703125, cv = 0.208984375, dx = 255, dy = 109, w = 212, h = 214},
}, 0)

area = createTextureInfoEx("nostickericon0")
addTextureInfoExNodes(area, texture, {
  {u = 0.578125, v = 0.7890625, cu = 0.20703125, cv = 0.208984375, dx = 255, dy = 109, w = 212, h = 214},
}, 0)

area = createTextureInfoEx("sticker_0")
addTextureInfoExNodes(area, texture, {
  {u = 0.822265625, v = 0.3232421875, cu = 0.041015625, cv = 0.0419921875, dx = 21, dy = 22, w = 42, h = 43},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -22}, {x = 21, y = -22}, {x = 21, y = 21}, {x = -21, y = 21}})

area = createTextureInfoEx("stickericon1")
addTextureInfoExNodes(area, texture, {
  {u = 0.6171875, v = 0.37109375, cu = 0.203125, cv = 0.201171875, dx = -47, dy = 105, w = 208, h = 206},
}, 0)

area = createTextureInfoEx("nostickericon1")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.1640625, cu = 0.203125, cv = 0.201171875, dx = -47, dy = 105, w = 208, h = 206},
}, 0)

area = createTextureInfoEx("sticker_1")
addTextureInfoExNodes(area, texture, {
  {u = 0.1259765625, v = 0.1220703125, cu = 0.041015625, cv = 0.0400390625, dx = 21, dy = 21, w = 42, h = 41},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -21}, {x = 21, y = -21}, {x = 21, y = 20}, {x = -21, y = 20}})

area = createTextureInfoEx("stickericon2")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.78515625, cu = 0.181640625, cv = 0.212890625, dx = 242, dy = 111, w = 186, h = 218},
}, 0)

area = createTextureInfoEx("nostickericon2")
addTextureInfoExNodes(area, texture, {
  {u = 0.185546875, v = 0.78515625, cu = 0.181640625, cv = 0.212890625, dx = 242, dy = 111, w = 186, h = 218},
}, 0)

area = createTextureInfoEx("sticker_2")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.1201171875, cu = 0.0361328125, cv = 0.0419921875, dx = 18, dy = 22, w = 37, h = 43},
}, 0)
addBoundInfoExNodes(area, {{x = -18, y = -22}, {x = 19, y = -22}, {x = 19, y = 21}, {x = -18, y = 21}})

area = createTextureInfoEx("stickericon3")
addTextureInfoExNodes(area, texture, {
  {u = 0.62890625, v = 0.578125, cu = 0.203125, cv = 0.205078125, dx = -47, dy = 107, w = 208, h = 210},
}, 0)

area = createTextureInfoEx("nostickericon3")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.3671875, cu = 0.203125, cv = 0.205078125, dx = -47, dy = 107, w = 208, h = 210},
}, 0)

area = createTextureInfoEx("sticker_3")
addTextureInfoExNodes(area, texture, {
  {u = 0.0400390625, v = 0.12109375, cu = 0.041015625, cv = 0.041015625, dx = 21, dy = 21, w = 42, h = 42},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -21}, {x = 21, y = -21}, {x = 21, y = 21}, {x = -21, y = 21}})

area = createTextureInfoEx("stickericon4")
addTextureInfoExNodes(area, texture, {
  {u = 0.787109375, v = 0.7890625, cu = 0.20703125, cv = 0.208984375, dx = 255, dy = 109, w = 212, h = 214},
}, 0)

area = createTextureInfoEx("nostickericon4")
addTextureInfoExNodes(area, texture, {
  {u = 0.578125, v = 0.7890625, cu = 0.20703125, cv = 0.208984375, dx = 255, dy = 109, w = 212, h = 214},
}, 0)

area = createTextureInfoEx("sticker_4")
addTextureInfoExNodes(area, texture, {
  {u = 0.865234375, v = 0.3232421875, cu = 0.041015625, cv = 0.0419921875, dx = 21, dy = 22, w = 42, h = 43},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -22}, {x = 21, y = -22}, {x = 21, y = 21}, {x = -21, y = 21}})

area = createTextureInfoEx("stickericon5")
addTextureInfoExNodes(area, texture, {
  {u = 0.20703125, v = 0.1640625, cu = 0.203125, cv = 0.201171875, dx = -47, dy = 105, w = 208, h = 206},
}, 0)

area = createTextureInfoEx("nostickericon5")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.1640625, cu = 0.203125, cv = 0.201171875, dx = -47, dy = 105, w = 208, h = 206},
}, 0)

area = createTextureInfoEx("sticker_5")
addTextureInfoExNodes(area, texture, {
  {u = 0.1689453125, v = 0.1220703125, cu = 0.041015625, cv = 0.0400390625, dx = 21, dy = 21, w = 42, h = 41},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -21}, {x = 21, y = -21}, {x = 21, y = 20}, {x = -21, y = 20}})

area = createTextureInfoEx("stickericon6")
addTextureInfoExNodes(area, texture, {
  {u = 0.412109375, v = 0.1640625, cu = 0.203125, cv = 0.201171875, dx = 253, dy = 105, w = 208, h = 206},
}, 0)

area = createTextureInfoEx("nostickericon6")
addTextureInfoExNodes(area, texture, {
  {u = 0.6171875, v = 0.1640625, cu = 0.203125, cv = 0.201171875, dx = 253, dy = 105, w = 208, h = 206},
}, 0)

area = createTextureInfoEx("sticker_6")
addTextureInfoExNodes(area, texture, {
  {u = 0.2119140625, v = 0.1220703125, cu = 0.041015625, cv = 0.0400390625, dx = 21, dy = 21, w = 42, h = 41},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -21}, {x = 21, y = -21}, {x = 21, y = 20}, {x = -21, y = 20}})

area = createTextureInfoEx("stickericon7")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.57421875, cu = 0.20703125, cv = 0.208984375, dx = -45, dy = 109, w = 212, h = 214},
}, 0)

area = createTextureInfoEx("nostickericon7")
addTextureInfoExNodes(area, texture, {
  {u = 0.2109375, v = 0.57421875, cu = 0.20703125, cv = 0.208984375, dx = -45, dy = 109, w = 212, h = 214},
}, 0)

area = createTextureInfoEx("sticker_7")
addTextureInfoExNodes(area, texture, {
  {u = 0.908203125, v = 0.3232421875, cu = 0.041015625, cv = 0.0419921875, dx = 21, dy = 22, w = 42, h = 43},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -22}, {x = 21, y = -22}, {x = 21, y = 21}, {x = -21, y = 21}})

area = createTextureInfoEx("stickericon8")
addTextureInfoExNodes(area, texture, {
  {u = 0.20703125, v = 0.3671875, cu = 0.203125, cv = 0.205078125, dx = 253, dy = 107, w = 208, h = 210},
}, 0)

area = createTextureInfoEx("nostickericon8")
addTextureInfoExNodes(area, texture, {
  {u = 0.412109375, v = 0.3671875, cu = 0.203125, cv = 0.205078125, dx = 253, dy = 107, w = 208, h = 210},
}, 0)

area = createTextureInfoEx("sticker_8")
addTextureInfoExNodes(area, texture, {
  {u = 0.0830078125, v = 0.12109375, cu = 0.041015625, cv = 0.041015625, dx = 21, dy = 21, w = 42, h = 42},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -21}, {x = 21, y = -21}, {x = 21, y = 21}, {x = -21, y = 21}})

area = createTextureInfoEx("stickericon9")
addTextureInfoExNodes(area, texture, {
  {u = 0.419921875, v = 0.57421875, cu = 0.20703125, cv = 0.208984375, dx = -45, dy = 109, w = 212, h = 214},
}, 0)

area = createTextureInfoEx("nostickericon9")
addTextureInfoExNodes(area, texture, {
  {u = 0.2109375, v = 0.57421875, cu = 0.20703125, cv = 0.208984375, dx = -45, dy = 109, w = 212, h = 214},
}, 0)

area = createTextureInfoEx("sticker_9")
addTextureInfoExNodes(area, texture, {
  {u = 0.951171875, v = 0.3232421875, cu = 0.041015625, cv = 0.0419921875, dx = 21, dy = 22, w = 42, h = 43},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -22}, {x = 21, y = -22}, {x = 21, y = 21}, {x = -21, y = 21}})
