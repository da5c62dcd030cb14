-- Sprite areas of the texture "extras_personages", built by tools/spritegen from art/extras_personages. Edit the art and rebuild.
local texture = "extras_personages"
local area

area = createTextureInfoEx("persimage0")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.705078125, cu = 0.29296875, cv = 0.29296875, dx = 150, dy = 150, w = 300, h = 300},
}, 0)

area = createTextureInfoEx("persicon0")
addTextureInfoExNodes(area, texture, {
  {u = 0.296875, v = 0.314453125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("persimage1")
addTextureInfoExNodes(area, texture, {
  {u = 0.296875, v = 0.705078125, cu = 0.29296875, cv = 0.29296875, dx = 150, dy = 150, w = 300, h = 300},
}, 0)

area = createTextureInfoEx("persicon1")
addTextureInfoExNodes(area, texture, {
  {u = 0.431640625, v = 0.314453125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("persimage2")
addTextureInfoExNodes(area, texture, {
  {u = 0.591796875, v = 0.705078125, cu = 0.29296875, cv = 0.29296875, dx = 150, dy = 150, w = 300, h = 300},
}, 0)

area = createTextureInfoEx("persicon2")
addTextureInfoExNodes(area, texture, {
  {u = 0.56640625, v = 0.314453125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("persimage3")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.41015625, cu = 0.29296875, cv = 0.29296875, dx = 150, dy = 150, w = 300, h = 300},
}, 0)

area = createTextureInfoEx("persicon3")
addTextureInfoExNodes(area, texture, {
  {u = 0.701171875, v = 0.314453125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("persimage4")
addTextureInfoExNodes(area, texture, {
  {u = 0.296875, v = 0.41015625, cu = 0.29296875, cv = 0.29296875, dx = 150, dy = 150, w = 300, h = 300},
}, 0)

area = createTextureInfoEx("persicon4")
addTextureInfoExNodes(area, texture, {
  {u = 0.8359375, v = 0.314453125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("persimage5")
addTextureInfoExNodes(area, texture, {
  {u = 0.591796875, v = 0.41015625, cu = 0.29296875, cv = 0.29296875, dx = 150, dy = 150, w = 300, h = 300},
}, 0)

area = createTextureInfoEx("persicon5")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.01953125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("persimage6")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.115234375, cu = 0.29296875, cv = 0.29296875, dx = 150, dy = 150, w = 300, h = 300},
}, 0)

area = createTextureInfoEx("persicon6")
addTextureInfoExNodes(area, texture, {
  {u = 0.13671875, v = 0.01953125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)
