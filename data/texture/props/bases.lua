-- Sprite areas of the texture "bases", built by tools/spritegen from art/bases. Edit the art and rebuild.
local texture = "bases"
local area

area = createTextureInfoEx("base0")
addTextureInfoExNodes(area, texture, {
  {u = 0.15625, v = 0.44140625, cu = 0.046875, cv = 0.26171875, dx = 53, dy = 18, w = 96, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -53, y = -18}, {x = 43, y = -18}, {x = 43, y = 49}, {x = -53, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -6, y = -18}})

area = createTextureInfoEx("base1")
addTextureInfoExNodes(area, texture, {
  {u = 0.9033203125, v = 0.73046875, cu = 0.060546875, cv = 0.26171875, dx = 67, dy = 18, w = 124, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -67, y = -18}, {x = 57, y = -18}, {x = 57, y = 49}, {x = -67, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -6, y = -18}})

area = createTextureInfoEx("base2")
addTextureInfoExNodes(area, texture, {
  {u = 0.03515625, v = 0.203125, cu = 0.03125, cv = 0.23046875, dx = 33, dy = 16, w = 64, h = 59},
}, 0)
addBoundInfoExNodes(area, {{x = -33, y = -16}, {x = 31, y = -16}, {x = 31, y = 43}, {x = -33, y = 43}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -2, y = -16}})

area = createTextureInfoEx("base3")
addTextureInfoExNodes(area, texture, {
  {u = 0.87109375, v = 0.46484375, cu = 0.03515625, cv = 0.23828125, dx = 37, dy = 16, w = 72, h = 61},
}, 0)
addBoundInfoExNodes(area, {{x = -37, y = -16}, {x = 35, y = -16}, {x = 35, y = 45}, {x = -37, y = 45}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -2, y = -16}})

area = createTextureInfoEx("finish_base0")
addTextureInfoExNodes(area, texture, {
  {u = 0.3662109375, v = 0.265625, cu = 0.03515625, cv = 0.16796875, dx = 37, dy = 4, w = 72, h = 43},
}, 0)
addBoundInfoExNodes(area, {{x = -37, y = -4}, {x = 35, y = -4}, {x = 35, y = 39}, {x = -37, y = 39}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -2, y = -4}})

area = createTextureInfoEx("firestation_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.349609375, v = 0.453125, cu = 0.0498046875, cv = 0.25, dx = 59, dy = 15, w = 102, h = 64},
  {u = 0.6982421875, v = 0.7265625, cu = 0.0517578125, cv = 0.265625, dx = 61, dy = 17, w = 106, h = 68},
  {u = 0.400390625, v = 0.453125, cu = 0.0498046875, cv = 0.25, dx = 59, dy = 15, w = 102, h = 64},
  {u = 0.0009765625, v = 0.44140625, cu = 0.05078125, cv = 0.26171875, dx = 59, dy = 18, w = 104, h = 67},
  {u = 0.0556640625, v = 0.71484375, cu = 0.056640625, cv = 0.27734375, dx = 59, dy = 18, w = 116, h = 71},
}, 0)
addBoundInfoExNodes(area, {{x = -61, y = -18}, {x = 57, y = -18}, {x = 57, y = 53}, {x = -61, y = 53}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -8, y = -18}})

area = createTextureInfoEx("firestation")
addTextureInfoExNodes(area, texture, {
  {u = 0.11328125, v = 0.71484375, cu = 0.056640625, cv = 0.27734375, dx = 59, dy = 18, w = 116, h = 71},
}, 0)
addBoundInfoExNodes(area, {{x = -59, y = -18}, {x = 57, y = -18}, {x = 57, y = 53}, {x = -59, y = 53}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -8, y = -18}})

area = createTextureInfoEx("hospital_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.7509765625, v = 0.7265625, cu = 0.0517578125, cv = 0.265625, dx = 61, dy = 15, w = 106, h = 68},
  {u = 0.0009765625, v = 0.7109375, cu = 0.0537109375, cv = 0.28125, dx = 63, dy = 17, w = 110, h = 72},
  {u = 0.8037109375, v = 0.7265625, cu = 0.0517578125, cv = 0.265625, dx = 61, dy = 15, w = 106, h = 68},
  {u = 0.1708984375, v = 0.71484375, cu = 0.052734375, cv = 0.27734375, dx = 61, dy = 18, w = 108, h = 71},
  {u = 0.224609375, v = 0.71484375, cu = 0.052734375, cv = 0.27734375, dx = 61, dy = 18, w = 108, h = 71},
}, 0)
addBoundInfoExNodes(area, {{x = -63, y = -18}, {x = 47, y = -18}, {x = 47, y = 55}, {x = -63, y = 55}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -8, y = -18}})

area = createTextureInfoEx("hospital")
addTextureInfoExNodes(area, texture, {
  {u = 0.2783203125, v = 0.71484375, cu = 0.052734375, cv = 0.27734375, dx = 61, dy = 18, w = 108, h = 71},
}, 0)
addBoundInfoExNodes(area, {{x = -61, y = -18}, {x = 47, y = -18}, {x = 47, y = 53}, {x = -61, y = 53}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -8, y = -18}})

area = createTextureInfoEx("police_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.25, v = 0.4453125, cu = 0.048828125, cv = 0.2578125, dx = 57, dy = 15, w = 100, h = 66},
  {u = 0.443359375, v = 0.71875, cu = 0.05078125, cv = 0.2734375, dx = 59, dy = 17, w = 104, h = 70},
  {u = 0.2998046875, v = 0.4453125, cu = 0.048828125, cv = 0.2578125, dx = 57, dy = 15, w = 100, h = 66},
  {u = 0.4951171875, v = 0.72265625, cu = 0.0498046875, cv = 0.26953125, dx = 57, dy = 18, w = 102, h = 69},
  {u = 0.5458984375, v = 0.72265625, cu = 0.0498046875, cv = 0.26953125, dx = 57, dy = 18, w = 102, h = 69},
}, 0)
addBoundInfoExNodes(area, {{x = -59, y = -18}, {x = 45, y = -18}, {x = 45, y = 53}, {x = -59, y = 53}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -7, y = -18}})

area = createTextureInfoEx("police")
addTextureInfoExNodes(area, texture, {
  {u = 0.5966796875, v = 0.72265625, cu = 0.0498046875, cv = 0.26953125, dx = 57, dy = 18, w = 102, h = 69},
}, 0)
addBoundInfoExNodes(area, {{x = -57, y = -18}, {x = 45, y = -18}, {x = 45, y = 51}, {x = -57, y = 51}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -7, y = -18}})

area = createTextureInfoEx("seaport_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.0673828125, v = 0.20703125, cu = 0.0390625, cv = 0.2265625, dx = 53, dy = 3, w = 80, h = 58},
  {u = 0.662109375, v = 0.4609375, cu = 0.041015625, cv = 0.2421875, dx = 55, dy = 5, w = 84, h = 62},
  {u = 0.107421875, v = 0.20703125, cu = 0.0390625, cv = 0.2265625, dx = 53, dy = 3, w = 80, h = 58},
  {u = 0.830078125, v = 0.46484375, cu = 0.0400390625, cv = 0.23828125, dx = 53, dy = 6, w = 82, h = 61},
  {u = 0.33203125, v = 0.71875, cu = 0.0546875, cv = 0.2734375, dx = 59, dy = 15, w = 112, h = 70},
}, 0)
addBoundInfoExNodes(area, {{x = -59, y = -15}, {x = 53, y = -15}, {x = 53, y = 57}, {x = -59, y = 57}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -13, y = -6}})

area = createTextureInfoEx("seaport")
addTextureInfoExNodes(area, texture, {
  {u = 0.3876953125, v = 0.71875, cu = 0.0546875, cv = 0.2734375, dx = 59, dy = 15, w = 112, h = 70},
}, 0)
addBoundInfoExNodes(area, {{x = -59, y = -15}, {x = 53, y = -15}, {x = 53, y = 55}, {x = -59, y = 55}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -13, y = -6}})

area = createTextureInfoEx("garage0_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.451171875, v = 0.453125, cu = 0.0439453125, cv = 0.25, dx = 53, dy = 15, w = 90, h = 64},
  {u = 0.8564453125, v = 0.7265625, cu = 0.0458984375, cv = 0.265625, dx = 55, dy = 17, w = 94, h = 68},
  {u = 0.49609375, v = 0.453125, cu = 0.0439453125, cv = 0.25, dx = 53, dy = 15, w = 90, h = 64},
  {u = 0.2041015625, v = 0.44140625, cu = 0.044921875, cv = 0.26171875, dx = 53, dy = 18, w = 92, h = 67},
  {u = 0.052734375, v = 0.44140625, cu = 0.05078125, cv = 0.26171875, dx = 53, dy = 18, w = 104, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -55, y = -18}, {x = 51, y = -18}, {x = 51, y = 51}, {x = -55, y = 51}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -8, y = -18}})

area = createTextureInfoEx("garage0")
addTextureInfoExNodes(area, texture, {
  {u = 0.1044921875, v = 0.44140625, cu = 0.05078125, cv = 0.26171875, dx = 53, dy = 18, w = 104, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -53, y = -18}, {x = 51, y = -18}, {x = 51, y = 49}, {x = -53, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -8, y = -18}})

area = createTextureInfoEx("kennel0_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.2080078125, v = 0.21484375, cu = 0.0322265625, cv = 0.21875, dx = 35, dy = 11, w = 66, h = 56},
  {u = 0.9384765625, v = 0.46875, cu = 0.0341796875, cv = 0.234375, dx = 37, dy = 13, w = 70, h = 60},
  {u = 0.2412109375, v = 0.21484375, cu = 0.0322265625, cv = 0.21875, dx = 35, dy = 11, w = 66, h = 56},
  {u = 0.0009765625, v = 0.203125, cu = 0.033203125, cv = 0.23046875, dx = 35, dy = 14, w = 68, h = 59},
  {u = 0.736328125, v = 0.46484375, cu = 0.0458984375, cv = 0.23828125, dx = 45, dy = 14, w = 94, h = 61},
}, 0)
addBoundInfoExNodes(area, {{x = -45, y = -14}, {x = 49, y = -14}, {x = 49, y = 47}, {x = -45, y = 47}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -2, y = -14}})

area = createTextureInfoEx("kennel0")
addTextureInfoExNodes(area, texture, {
  {u = 0.783203125, v = 0.46484375, cu = 0.0458984375, cv = 0.23828125, dx = 45, dy = 14, w = 94, h = 61},
}, 0)
addBoundInfoExNodes(area, {{x = -45, y = -14}, {x = 49, y = -14}, {x = 49, y = 47}, {x = -45, y = 47}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -2, y = -14}})

area = createTextureInfoEx("cranebase0_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.1474609375, v = 0.20703125, cu = 0.029296875, cv = 0.2265625, dx = 63, dy = 9, w = 60, h = 58},
  {u = 0.7041015625, v = 0.4609375, cu = 0.03125, cv = 0.2421875, dx = 65, dy = 11, w = 64, h = 62},
  {u = 0.177734375, v = 0.20703125, cu = 0.029296875, cv = 0.2265625, dx = 63, dy = 9, w = 60, h = 58},
  {u = 0.9072265625, v = 0.46484375, cu = 0.0302734375, cv = 0.23828125, dx = 63, dy = 12, w = 62, h = 61},
  {u = 0.541015625, v = 0.4609375, cu = 0.0595703125, cv = 0.2421875, dx = 63, dy = 12, w = 122, h = 62},
}, 0)
addBoundInfoExNodes(area, {{x = -65, y = -12}, {x = 59, y = -12}, {x = 59, y = 51}, {x = -65, y = 51}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -33, y = -12}})

area = createTextureInfoEx("cranebase0")
addTextureInfoExNodes(area, texture, {
  {u = 0.6015625, v = 0.4609375, cu = 0.0595703125, cv = 0.2421875, dx = 63, dy = 12, w = 122, h = 62},
}, 0)
addBoundInfoExNodes(area, {{x = -63, y = -12}, {x = 59, y = -12}, {x = 59, y = 50}, {x = -63, y = 50}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -33, y = -12}})

area = createTextureInfoEx("build_place")
addTextureInfoExNodes(area, texture, {
  {u = 0.6474609375, v = 0.72265625, cu = 0.0498046875, cv = 0.26953125, dx = 51, dy = 22, w = 102, h = 69},
}, 0)
addBoundInfoExNodes(area, {{x = -51, y = -22}, {x = 51, y = -22}, {x = 51, y = 47}, {x = -51, y = 47}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -4, y = -20}})

area = createTextureInfoEx("base_flag")
addTextureInfoExNodes(area, texture, {
  {u = 0.31201171875, v = 0.21875, cu = 0.01708984375, cv = 0.21484375, dx = 5, dy = 2, w = 35, h = 55},
  {u = 0.29345703125, v = 0.21875, cu = 0.017578125, cv = 0.21484375, dx = 5, dy = 2, w = 36, h = 55},
  {u = 0.2744140625, v = 0.21875, cu = 0.01806640625, cv = 0.21484375, dx = 5, dy = 2, w = 37, h = 55},
  {u = 0.29345703125, v = 0.21875, cu = 0.017578125, cv = 0.21484375, dx = 5, dy = 2, w = 36, h = 55},
  {u = 0.31201171875, v = 0.21875, cu = 0.01708984375, cv = 0.21484375, dx = 5, dy = 2, w = 35, h = 55},
  {u = 0.330078125, v = 0.21875, cu = 0.01708984375, cv = 0.21484375, dx = 5, dy = 2, w = 35, h = 55},
  {u = 0.34814453125, v = 0.21875, cu = 0.01708984375, cv = 0.21484375, dx = 5, dy = 2, w = 35, h = 55},
  {u = 0.330078125, v = 0.21875, cu = 0.01708984375, cv = 0.21484375, dx = 5, dy = 2, w = 35, h = 55},
}, 10)
