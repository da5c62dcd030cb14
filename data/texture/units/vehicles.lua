-- Sprite areas of the texture "vehicles", built by tools/spritegen from art/vehicles. Edit the art and rebuild.
local texture = "vehicles"
local area

area = createTextureInfoEx("helicopter_base")
addTextureInfoExNodes(area, texture, {
  {u = 0.79150390625, v = 0.32421875, cu = 0.03564453125, cv = 0.06640625, dx = 49, dy = 17, w = 73, h = 34},
  {u = 0.0009765625, v = 0.39453125, cu = 0.03564453125, cv = 0.099609375, dx = 48, dy = 28, w = 73, h = 51},
  {u = 0.7236328125, v = 0.658203125, cu = 0.03271484375, cv = 0.130859375, dx = 41, dy = 41, w = 67, h = 67},
  {u = 0.5498046875, v = 0.646484375, cu = 0.02490234375, cv = 0.142578125, dx = 28, dy = 48, w = 51, h = 73},
  {u = 0.6533203125, v = 0.646484375, cu = 0.0166015625, cv = 0.142578125, dx = 17, dy = 49, w = 34, h = 73},
  {u = 0.57568359375, v = 0.646484375, cu = 0.02490234375, cv = 0.142578125, dx = 23, dy = 48, w = 51, h = 73},
  {u = 0.75732421875, v = 0.658203125, cu = 0.03271484375, cv = 0.130859375, dx = 26, dy = 41, w = 67, h = 67},
  {u = 0.03759765625, v = 0.39453125, cu = 0.03564453125, cv = 0.099609375, dx = 25, dy = 28, w = 73, h = 51},
  {u = 0.828125, v = 0.32421875, cu = 0.03564453125, cv = 0.06640625, dx = 24, dy = 17, w = 73, h = 34},
  {u = 0.07421875, v = 0.39453125, cu = 0.03564453125, cv = 0.099609375, dx = 25, dy = 23, w = 73, h = 51},
  {u = 0.791015625, v = 0.658203125, cu = 0.03271484375, cv = 0.130859375, dx = 26, dy = 26, w = 67, h = 67},
  {u = 0.6015625, v = 0.646484375, cu = 0.02490234375, cv = 0.142578125, dx = 23, dy = 25, w = 51, h = 73},
  {u = 0.6708984375, v = 0.646484375, cu = 0.0166015625, cv = 0.142578125, dx = 17, dy = 24, w = 34, h = 73},
  {u = 0.62744140625, v = 0.646484375, cu = 0.02490234375, cv = 0.142578125, dx = 28, dy = 25, w = 51, h = 73},
  {u = 0.82470703125, v = 0.658203125, cu = 0.03271484375, cv = 0.130859375, dx = 41, dy = 26, w = 67, h = 67},
  {u = 0.11083984375, v = 0.39453125, cu = 0.03564453125, cv = 0.099609375, dx = 48, dy = 23, w = 73, h = 51},
}, 0)

area = createTextureInfoEx("helicopter_screw0")
addTextureInfoExNodes(area, texture, {
  {u = 0.51171875, v = 0.64453125, cu = 0.037109375, cv = 0.14453125, dx = 38, dy = 37, w = 76, h = 74},
  {u = 0.955078125, v = 0.8359375, cu = 0.0400390625, cv = 0.16015625, dx = 41, dy = 41, w = 82, h = 82},
  {u = 0.68212890625, v = 0.828125, cu = 0.0419921875, cv = 0.16796875, dx = 43, dy = 43, w = 86, h = 86},
  {u = 0.72509765625, v = 0.828125, cu = 0.0419921875, cv = 0.16796875, dx = 43, dy = 43, w = 86, h = 86},
  {u = 0.91357421875, v = 0.8359375, cu = 0.04052734375, cv = 0.16015625, dx = 42, dy = 41, w = 83, h = 82},
  {u = 0.2119140625, v = 0.63671875, cu = 0.0380859375, cv = 0.15234375, dx = 39, dy = 39, w = 78, h = 78},
  {u = 0.6884765625, v = 0.65234375, cu = 0.0341796875, cv = 0.13671875, dx = 35, dy = 35, w = 70, h = 70},
  {u = 0.0009765625, v = 0.498046875, cu = 0.0322265625, cv = 0.12890625, dx = 33, dy = 33, w = 66, h = 66},
}, 8)
addBoundInfoExNodes(area, {{x = -43, y = -43}, {x = 43, y = -43}, {x = 43, y = 43}, {x = -43, y = 43}})

area = createTextureInfoEx("helicopter_screw1")
addTextureInfoExNodes(area, texture, {
  {u = 0.31982421875, v = 0.82421875, cu = 0.0419921875, cv = 0.171875, dx = 43, dy = 44, w = 86, h = 88},
  {u = 0.36279296875, v = 0.82421875, cu = 0.0419921875, cv = 0.171875, dx = 43, dy = 44, w = 86, h = 88},
  {u = 0.40576171875, v = 0.82421875, cu = 0.0419921875, cv = 0.171875, dx = 43, dy = 44, w = 86, h = 88},
  {u = 0.76806640625, v = 0.828125, cu = 0.0419921875, cv = 0.16796875, dx = 43, dy = 43, w = 86, h = 86},
  {u = 0.55029296875, v = 0.828125, cu = 0.04296875, cv = 0.16796875, dx = 44, dy = 43, w = 88, h = 86},
  {u = 0.59423828125, v = 0.828125, cu = 0.04296875, cv = 0.16796875, dx = 44, dy = 43, w = 88, h = 86},
  {u = 0.63818359375, v = 0.828125, cu = 0.04296875, cv = 0.16796875, dx = 44, dy = 43, w = 88, h = 86},
  {u = 0.81103515625, v = 0.828125, cu = 0.0419921875, cv = 0.16796875, dx = 43, dy = 43, w = 86, h = 86},
}, 16)
addBoundInfoExNodes(area, {{x = -44, y = -44}, {x = 44, y = -44}, {x = 44, y = 44}, {x = -44, y = 44}})

area = createTextureInfoEx("helicopter_shadow")
addTextureInfoExNodes(area, texture, {
  {u = 0.6865234375, v = 0.255859375, cu = 0.0341796875, cv = 0.05078125, dx = 46, dy = 15, w = 70, h = 26},
}, 0)
addBoundInfoExNodes(area, {{x = -46, y = -15}, {x = 24, y = -15}, {x = 24, y = 11}, {x = -46, y = 11}})

area = createTextureInfoEx("heliport_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.44873046875, v = 0.828125, cu = 0.0498046875, cv = 0.16796875, dx = 51, dy = 43, w = 102, h = 86},
  {u = 0.26708984375, v = 0.8203125, cu = 0.0517578125, cv = 0.17578125, dx = 53, dy = 45, w = 106, h = 90},
  {u = 0.49951171875, v = 0.828125, cu = 0.0498046875, cv = 0.16796875, dx = 51, dy = 43, w = 102, h = 86},
  {u = 0.21435546875, v = 0.818359375, cu = 0.0517578125, cv = 0.177734375, dx = 51, dy = 48, w = 106, h = 91},
  {u = 0.10400390625, v = 0.814453125, cu = 0.05419921875, cv = 0.181640625, dx = 52, dy = 48, w = 111, h = 93},
}, 0)
addBoundInfoExNodes(area, {{x = -53, y = -48}, {x = 59, y = -48}, {x = 59, y = 45}, {x = -53, y = 45}})

area = createTextureInfoEx("heliport")
addTextureInfoExNodes(area, texture, {
  {u = 0.1591796875, v = 0.814453125, cu = 0.05419921875, cv = 0.181640625, dx = 52, dy = 48, w = 111, h = 93},
}, 0)
addBoundInfoExNodes(area, {{x = -52, y = -48}, {x = 59, y = -48}, {x = 59, y = 45}, {x = -52, y = 45}})

area = createTextureInfoEx("boat0")
addTextureInfoExNodes(area, texture, {
  {u = 0.6064453125, v = 0.255859375, cu = 0.0390625, cv = 0.05078125, dx = 43, dy = 13, w = 80, h = 26},
}, 0)
addBoundInfoExNodes(area, {{x = -43, y = -13}, {x = 37, y = -13}, {x = 37, y = 13}, {x = -43, y = 13}})

area = createTextureInfoEx("boat1")
addTextureInfoExNodes(area, texture, {
  {u = 0.34716796875, v = 0.314453125, cu = 0.03955078125, cv = 0.076171875, dx = 45, dy = 24, w = 81, h = 39},
}, 0)
addBoundInfoExNodes(area, {{x = -45, y = -24}, {x = 36, y = -24}, {x = 36, y = 15}, {x = -45, y = 15}})

area = createTextureInfoEx("boat2")
addTextureInfoExNodes(area, texture, {
  {u = 0.64794921875, v = 0.521484375, cu = 0.037109375, cv = 0.10546875, dx = 44, dy = 33, w = 76, h = 54},
}, 0)
addBoundInfoExNodes(area, {{x = -44, y = -33}, {x = 32, y = -33}, {x = 32, y = 21}, {x = -44, y = 21}})

area = createTextureInfoEx("boat3")
addTextureInfoExNodes(area, texture, {
  {u = 0.8583984375, v = 0.658203125, cu = 0.03271484375, cv = 0.130859375, dx = 40, dy = 40, w = 67, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -40, y = -40}, {x = 27, y = -40}, {x = 27, y = 27}, {x = -40, y = 27}})

area = createTextureInfoEx("boat4")
addTextureInfoExNodes(area, texture, {
  {u = 0.3251953125, v = 0.640625, cu = 0.0263671875, cv = 0.1484375, dx = 33, dy = 44, w = 54, h = 76},
}, 0)
addBoundInfoExNodes(area, {{x = -33, y = -44}, {x = 21, y = -44}, {x = 21, y = 32}, {x = -33, y = 32}})

area = createTextureInfoEx("boat5")
addTextureInfoExNodes(area, texture, {
  {u = 0.0634765625, v = 0.630859375, cu = 0.01904296875, cv = 0.158203125, dx = 24, dy = 45, w = 39, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -24, y = -45}, {x = 15, y = -45}, {x = 15, y = 36}, {x = -24, y = 36}})

area = createTextureInfoEx("boat6")
addTextureInfoExNodes(area, texture, {
  {u = 0.1435546875, v = 0.6328125, cu = 0.0126953125, cv = 0.15625, dx = 13, dy = 43, w = 26, h = 80},
}, 0)
addBoundInfoExNodes(area, {{x = -13, y = -43}, {x = 13, y = -43}, {x = 13, y = 37}, {x = -13, y = 37}})

area = createTextureInfoEx("boat7")
addTextureInfoExNodes(area, texture, {
  {u = 0.08349609375, v = 0.630859375, cu = 0.01904296875, cv = 0.158203125, dx = 15, dy = 45, w = 39, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -15, y = -45}, {x = 24, y = -45}, {x = 24, y = 36}, {x = -15, y = 36}})

area = createTextureInfoEx("boat8")
addTextureInfoExNodes(area, texture, {
  {u = 0.3525390625, v = 0.640625, cu = 0.0263671875, cv = 0.1484375, dx = 21, dy = 44, w = 54, h = 76},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -44}, {x = 33, y = -44}, {x = 33, y = 32}, {x = -21, y = 32}})

area = createTextureInfoEx("boat9")
addTextureInfoExNodes(area, texture, {
  {u = 0.89208984375, v = 0.658203125, cu = 0.03271484375, cv = 0.130859375, dx = 27, dy = 40, w = 67, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -27, y = -40}, {x = 40, y = -40}, {x = 40, y = 27}, {x = -27, y = 27}})

area = createTextureInfoEx("boat10")
addTextureInfoExNodes(area, texture, {
  {u = 0.68603515625, v = 0.521484375, cu = 0.037109375, cv = 0.10546875, dx = 32, dy = 33, w = 76, h = 54},
}, 0)
addBoundInfoExNodes(area, {{x = -32, y = -33}, {x = 44, y = -33}, {x = 44, y = 21}, {x = -32, y = 21}})

area = createTextureInfoEx("boat11")
addTextureInfoExNodes(area, texture, {
  {u = 0.3876953125, v = 0.314453125, cu = 0.03955078125, cv = 0.076171875, dx = 36, dy = 24, w = 81, h = 39},
}, 0)
addBoundInfoExNodes(area, {{x = -36, y = -24}, {x = 45, y = -24}, {x = 45, y = 15}, {x = -36, y = 15}})

area = createTextureInfoEx("boat12")
addTextureInfoExNodes(area, texture, {
  {u = 0.646484375, v = 0.255859375, cu = 0.0390625, cv = 0.05078125, dx = 37, dy = 13, w = 80, h = 26},
}, 0)
addBoundInfoExNodes(area, {{x = -37, y = -13}, {x = 43, y = -13}, {x = 43, y = 13}, {x = -37, y = 13}})

area = createTextureInfoEx("boat13")
addTextureInfoExNodes(area, texture, {
  {u = 0.42822265625, v = 0.314453125, cu = 0.03955078125, cv = 0.076171875, dx = 36, dy = 15, w = 81, h = 39},
}, 0)
addBoundInfoExNodes(area, {{x = -36, y = -15}, {x = 45, y = -15}, {x = 45, y = 24}, {x = -36, y = 24}})

area = createTextureInfoEx("boat14")
addTextureInfoExNodes(area, texture, {
  {u = 0.72412109375, v = 0.521484375, cu = 0.037109375, cv = 0.10546875, dx = 32, dy = 21, w = 76, h = 54},
}, 0)
addBoundInfoExNodes(area, {{x = -32, y = -21}, {x = 44, y = -21}, {x = 44, y = 33}, {x = -32, y = 33}})

area = createTextureInfoEx("boat15")
addTextureInfoExNodes(area, texture, {
  {u = 0.92578125, v = 0.658203125, cu = 0.03271484375, cv = 0.130859375, dx = 27, dy = 27, w = 67, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -27, y = -27}, {x = 40, y = -27}, {x = 40, y = 40}, {x = -27, y = 40}})

area = createTextureInfoEx("boat16")
addTextureInfoExNodes(area, texture, {
  {u = 0.3798828125, v = 0.640625, cu = 0.0263671875, cv = 0.1484375, dx = 21, dy = 32, w = 54, h = 76},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -32}, {x = 33, y = -32}, {x = 33, y = 44}, {x = -21, y = 44}})

area = createTextureInfoEx("boat17")
addTextureInfoExNodes(area, texture, {
  {u = 0.103515625, v = 0.630859375, cu = 0.01904296875, cv = 0.158203125, dx = 15, dy = 36, w = 39, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -15, y = -36}, {x = 24, y = -36}, {x = 24, y = 45}, {x = -15, y = 45}})

area = createTextureInfoEx("boat18")
addTextureInfoExNodes(area, texture, {
  {u = 0.1572265625, v = 0.6328125, cu = 0.0126953125, cv = 0.15625, dx = 13, dy = 37, w = 26, h = 80},
}, 0)
addBoundInfoExNodes(area, {{x = -13, y = -37}, {x = 13, y = -37}, {x = 13, y = 43}, {x = -13, y = 43}})

area = createTextureInfoEx("boat19")
addTextureInfoExNodes(area, texture, {
  {u = 0.12353515625, v = 0.630859375, cu = 0.01904296875, cv = 0.158203125, dx = 24, dy = 36, w = 39, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -24, y = -36}, {x = 15, y = -36}, {x = 15, y = 45}, {x = -24, y = 45}})

area = createTextureInfoEx("boat20")
addTextureInfoExNodes(area, texture, {
  {u = 0.4072265625, v = 0.640625, cu = 0.0263671875, cv = 0.1484375, dx = 33, dy = 32, w = 54, h = 76},
}, 0)
addBoundInfoExNodes(area, {{x = -33, y = -32}, {x = 21, y = -32}, {x = 21, y = 44}, {x = -33, y = 44}})

area = createTextureInfoEx("boat21")
addTextureInfoExNodes(area, texture, {
  {u = 0.95947265625, v = 0.658203125, cu = 0.03271484375, cv = 0.130859375, dx = 40, dy = 27, w = 67, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -40, y = -27}, {x = 27, y = -27}, {x = 27, y = 40}, {x = -40, y = 40}})

area = createTextureInfoEx("boat22")
addTextureInfoExNodes(area, texture, {
  {u = 0.76220703125, v = 0.521484375, cu = 0.037109375, cv = 0.10546875, dx = 44, dy = 21, w = 76, h = 54},
}, 0)
addBoundInfoExNodes(area, {{x = -44, y = -21}, {x = 32, y = -21}, {x = 32, y = 33}, {x = -44, y = 33}})

area = createTextureInfoEx("boat23")
addTextureInfoExNodes(area, texture, {
  {u = 0.46875, v = 0.314453125, cu = 0.03955078125, cv = 0.076171875, dx = 45, dy = 15, w = 81, h = 39},
}, 0)
addBoundInfoExNodes(area, {{x = -45, y = -15}, {x = 36, y = -15}, {x = 36, y = 24}, {x = -45, y = 24}})

area = createTextureInfoEx("offroad0")
addTextureInfoExNodes(area, texture, {
  {u = 0.13134765625, v = 0.3125, cu = 0.02880859375, cv = 0.078125, dx = 30, dy = 20, w = 59, h = 40},
}, 0)
addBoundInfoExNodes(area, {{x = -30, y = -20}, {x = 29, y = -20}, {x = 29, y = 20}, {x = -30, y = 20}})

area = createTextureInfoEx("offroad1")
addTextureInfoExNodes(area, texture, {
  {u = 0.80029296875, v = 0.5234375, cu = 0.0302734375, cv = 0.103515625, dx = 30, dy = 26, w = 62, h = 53},
}, 0)
addBoundInfoExNodes(area, {{x = -30, y = -26}, {x = 32, y = -26}, {x = 32, y = 27}, {x = -30, y = 27}})

area = createTextureInfoEx("offroad2")
addTextureInfoExNodes(area, texture, {
  {u = 0.3056640625, v = 0.51171875, cu = 0.02880859375, cv = 0.115234375, dx = 29, dy = 29, w = 59, h = 59},
}, 0)
addBoundInfoExNodes(area, {{x = -29, y = -29}, {x = 30, y = -29}, {x = 30, y = 30}, {x = -29, y = 30}})

area = createTextureInfoEx("offroad3")
addTextureInfoExNodes(area, texture, {
  {u = 0.1689453125, v = 0.5078125, cu = 0.02587890625, cv = 0.119140625, dx = 26, dy = 30, w = 53, h = 61},
}, 0)
addBoundInfoExNodes(area, {{x = -26, y = -30}, {x = 27, y = -30}, {x = 27, y = 31}, {x = -26, y = 31}})

area = createTextureInfoEx("offroad4")
addTextureInfoExNodes(area, texture, {
  {u = 0.4248046875, v = 0.51171875, cu = 0.01953125, cv = 0.115234375, dx = 20, dy = 30, w = 40, h = 59},
}, 0)
addBoundInfoExNodes(area, {{x = -20, y = -30}, {x = 20, y = -30}, {x = 20, y = 29}, {x = -20, y = 29}})

area = createTextureInfoEx("offroad5")
addTextureInfoExNodes(area, texture, {
  {u = 0.115234375, v = 0.505859375, cu = 0.02587890625, cv = 0.12109375, dx = 27, dy = 30, w = 53, h = 62},
}, 0)
addBoundInfoExNodes(area, {{x = -27, y = -30}, {x = 26, y = -30}, {x = 26, y = 32}, {x = -27, y = 32}})

area = createTextureInfoEx("offroad6")
addTextureInfoExNodes(area, texture, {
  {u = 0.33544921875, v = 0.51171875, cu = 0.02880859375, cv = 0.115234375, dx = 30, dy = 29, w = 59, h = 59},
}, 0)
addBoundInfoExNodes(area, {{x = -30, y = -29}, {x = 29, y = -29}, {x = 29, y = 30}, {x = -30, y = 30}})

area = createTextureInfoEx("offroad7")
addTextureInfoExNodes(area, texture, {
  {u = 0.86279296875, v = 0.5234375, cu = 0.02978515625, cv = 0.103515625, dx = 31, dy = 26, w = 61, h = 53},
}, 0)
addBoundInfoExNodes(area, {{x = -31, y = -26}, {x = 30, y = -26}, {x = 30, y = 27}, {x = -31, y = 27}})

area = createTextureInfoEx("offroad8")
addTextureInfoExNodes(area, texture, {
  {u = 0.1611328125, v = 0.3125, cu = 0.02880859375, cv = 0.078125, dx = 29, dy = 20, w = 59, h = 40},
}, 0)
addBoundInfoExNodes(area, {{x = -29, y = -20}, {x = 30, y = -20}, {x = 30, y = 20}, {x = -29, y = 20}})

area = createTextureInfoEx("offroad9")
addTextureInfoExNodes(area, texture, {
  {u = 0.83154296875, v = 0.5234375, cu = 0.0302734375, cv = 0.103515625, dx = 32, dy = 27, w = 62, h = 53},
}, 0)
addBoundInfoExNodes(area, {{x = -32, y = -27}, {x = 30, y = -27}, {x = 30, y = 26}, {x = -32, y = 26}})

area = createTextureInfoEx("offroad10")
addTextureInfoExNodes(area, texture, {
  {u = 0.365234375, v = 0.51171875, cu = 0.02880859375, cv = 0.115234375, dx = 30, dy = 30, w = 59, h = 59},
}, 0)
addBoundInfoExNodes(area, {{x = -30, y = -30}, {x = 29, y = -30}, {x = 29, y = 29}, {x = -30, y = 29}})

area = createTextureInfoEx("offroad11")
addTextureInfoExNodes(area, texture, {
  {u = 0.19580078125, v = 0.5078125, cu = 0.02587890625, cv = 0.119140625, dx = 27, dy = 31, w = 53, h = 61},
}, 0)
addBoundInfoExNodes(area, {{x = -27, y = -31}, {x = 26, y = -31}, {x = 26, y = 30}, {x = -27, y = 30}})

area = createTextureInfoEx("offroad12")
addTextureInfoExNodes(area, texture, {
  {u = 0.4453125, v = 0.51171875, cu = 0.01953125, cv = 0.115234375, dx = 20, dy = 29, w = 40, h = 59},
}, 0)
addBoundInfoExNodes(area, {{x = -20, y = -29}, {x = 20, y = -29}, {x = 20, y = 30}, {x = -20, y = 30}})

area = createTextureInfoEx("offroad13")
addTextureInfoExNodes(area, texture, {
  {u = 0.14208984375, v = 0.505859375, cu = 0.02587890625, cv = 0.12109375, dx = 26, dy = 32, w = 53, h = 62},
}, 0)
addBoundInfoExNodes(area, {{x = -26, y = -32}, {x = 27, y = -32}, {x = 27, y = 30}, {x = -26, y = 30}})

area = createTextureInfoEx("offroad14")
addTextureInfoExNodes(area, texture, {
  {u = 0.39501953125, v = 0.51171875, cu = 0.02880859375, cv = 0.115234375, dx = 29, dy = 30, w = 59, h = 59},
}, 0)
addBoundInfoExNodes(area, {{x = -29, y = -30}, {x = 30, y = -30}, {x = 30, y = 29}, {x = -29, y = 29}})

area = createTextureInfoEx("offroad15")
addTextureInfoExNodes(area, texture, {
  {u = 0.8935546875, v = 0.5234375, cu = 0.02978515625, cv = 0.103515625, dx = 30, dy = 27, w = 61, h = 53},
}, 0)
addBoundInfoExNodes(area, {{x = -30, y = -27}, {x = 31, y = -27}, {x = 31, y = 26}, {x = -30, y = 26}})

area = createTextureInfoEx("crane0")
addTextureInfoExNodes(area, texture, {
  {u = 0.05224609375, v = 0.3125, cu = 0.03857421875, cv = 0.078125, dx = 39, dy = 20, w = 79, h = 40},
}, 0)
addBoundInfoExNodes(area, {{x = -39, y = -20}, {x = 40, y = -20}, {x = 40, y = 20}, {x = -39, y = 20}})

area = createTextureInfoEx("crane1")
addTextureInfoExNodes(area, texture, {
  {u = 0.22265625, v = 0.51171875, cu = 0.04052734375, cv = 0.115234375, dx = 40, dy = 30, w = 83, h = 59},
}, 0)
addBoundInfoExNodes(area, {{x = -40, y = -30}, {x = 43, y = -30}, {x = 43, y = 29}, {x = -40, y = 29}})

area = createTextureInfoEx("crane2")
addTextureInfoExNodes(area, texture, {
  {u = 0.4345703125, v = 0.64453125, cu = 0.03759765625, cv = 0.14453125, dx = 37, dy = 37, w = 77, h = 74},
}, 0)
addBoundInfoExNodes(area, {{x = -37, y = -37}, {x = 40, y = -37}, {x = 40, y = 37}, {x = -37, y = 37}})

area = createTextureInfoEx("crane3")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.630859375, cu = 0.0302734375, cv = 0.158203125, dx = 30, dy = 40, w = 62, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -30, y = -40}, {x = 32, y = -40}, {x = 32, y = 41}, {x = -30, y = 41}})

area = createTextureInfoEx("crane4")
addTextureInfoExNodes(area, texture, {
  {u = 0.1708984375, v = 0.634765625, cu = 0.01953125, cv = 0.154296875, dx = 20, dy = 39, w = 40, h = 79},
}, 0)
addBoundInfoExNodes(area, {{x = -20, y = -39}, {x = 20, y = -39}, {x = 20, y = 40}, {x = -20, y = 40}})

area = createTextureInfoEx("crane5")
addTextureInfoExNodes(area, texture, {
  {u = 0.85400390625, v = 0.833984375, cu = 0.02880859375, cv = 0.162109375, dx = 29, dy = 40, w = 59, h = 83},
}, 0)
addBoundInfoExNodes(area, {{x = -29, y = -40}, {x = 30, y = -40}, {x = 30, y = 43}, {x = -29, y = 43}})

area = createTextureInfoEx("crane6")
addTextureInfoExNodes(area, texture, {
  {u = 0.2509765625, v = 0.638671875, cu = 0.0361328125, cv = 0.150390625, dx = 37, dy = 37, w = 74, h = 77},
}, 0)
addBoundInfoExNodes(area, {{x = -37, y = -37}, {x = 37, y = -37}, {x = 37, y = 40}, {x = -37, y = 40}})

area = createTextureInfoEx("crane7")
addTextureInfoExNodes(area, texture, {
  {u = 0.0341796875, v = 0.505859375, cu = 0.03955078125, cv = 0.12109375, dx = 41, dy = 30, w = 81, h = 62},
}, 0)
addBoundInfoExNodes(area, {{x = -41, y = -30}, {x = 40, y = -30}, {x = 40, y = 32}, {x = -41, y = 32}})

area = createTextureInfoEx("crane8")
addTextureInfoExNodes(area, texture, {
  {u = 0.091796875, v = 0.3125, cu = 0.03857421875, cv = 0.078125, dx = 40, dy = 20, w = 79, h = 40},
}, 0)
addBoundInfoExNodes(area, {{x = -40, y = -20}, {x = 39, y = -20}, {x = 39, y = 20}, {x = -40, y = 20}})

area = createTextureInfoEx("crane9")
addTextureInfoExNodes(area, texture, {
  {u = 0.26416015625, v = 0.51171875, cu = 0.04052734375, cv = 0.115234375, dx = 43, dy = 29, w = 83, h = 59},
}, 0)
addBoundInfoExNodes(area, {{x = -43, y = -29}, {x = 40, y = -29}, {x = 40, y = 30}, {x = -43, y = 30}})

area = createTextureInfoEx("crane10")
addTextureInfoExNodes(area, texture, {
  {u = 0.47314453125, v = 0.64453125, cu = 0.03759765625, cv = 0.14453125, dx = 40, dy = 37, w = 77, h = 74},
}, 0)
addBoundInfoExNodes(area, {{x = -40, y = -37}, {x = 37, y = -37}, {x = 37, y = 37}, {x = -40, y = 37}})

area = createTextureInfoEx("crane11")
addTextureInfoExNodes(area, texture, {
  {u = 0.0322265625, v = 0.630859375, cu = 0.0302734375, cv = 0.158203125, dx = 32, dy = 41, w = 62, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -32, y = -41}, {x = 30, y = -41}, {x = 30, y = 40}, {x = -32, y = 40}})

area = createTextureInfoEx("crane12")
addTextureInfoExNodes(area, texture, {
  {u = 0.19140625, v = 0.634765625, cu = 0.01953125, cv = 0.154296875, dx = 20, dy = 40, w = 40, h = 79},
}, 0)
addBoundInfoExNodes(area, {{x = -20, y = -40}, {x = 20, y = -40}, {x = 20, y = 39}, {x = -20, y = 39}})

area = createTextureInfoEx("crane13")
addTextureInfoExNodes(area, texture, {
  {u = 0.8837890625, v = 0.833984375, cu = 0.02880859375, cv = 0.162109375, dx = 30, dy = 43, w = 59, h = 83},
}, 0)
addBoundInfoExNodes(area, {{x = -30, y = -43}, {x = 29, y = -43}, {x = 29, y = 40}, {x = -30, y = 40}})

area = createTextureInfoEx("crane14")
addTextureInfoExNodes(area, texture, {
  {u = 0.2880859375, v = 0.638671875, cu = 0.0361328125, cv = 0.150390625, dx = 37, dy = 40, w = 74, h = 77},
}, 0)
addBoundInfoExNodes(area, {{x = -37, y = -40}, {x = 37, y = -40}, {x = 37, y = 37}, {x = -37, y = 37}})

area = createTextureInfoEx("crane15")
addTextureInfoExNodes(area, texture, {
  {u = 0.07470703125, v = 0.505859375, cu = 0.03955078125, cv = 0.12109375, dx = 40, dy = 32, w = 81, h = 62},
}, 0)
addBoundInfoExNodes(area, {{x = -40, y = -32}, {x = 41, y = -32}, {x = 41, y = 30}, {x = -40, y = 30}})

area = createTextureInfoEx("crane_build_left")
addTextureInfoExNodes(area, texture, {
  {u = 0.5322265625, v = 0.521484375, cu = 0.05712890625, cv = 0.10546875, dx = 77, dy = 27, w = 117, h = 54},
}, 0)
addBoundInfoExNodes(area, {{x = -77, y = -27}, {x = 40, y = -27}, {x = 40, y = 27}, {x = -77, y = 27}})

area = createTextureInfoEx("crane_build_right")
addTextureInfoExNodes(area, texture, {
  {u = 0.59033203125, v = 0.521484375, cu = 0.056640625, cv = 0.10546875, dx = 39, dy = 27, w = 116, h = 54},
}, 0)
addBoundInfoExNodes(area, {{x = -39, y = -27}, {x = 77, y = -27}, {x = 77, y = 27}, {x = -39, y = 27}})

area = createTextureInfoEx("crane_build_vert")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.79296875, cu = 0.03857421875, cv = 0.203125, dx = 39, dy = 27, w = 79, h = 104},
}, 0)
addBoundInfoExNodes(area, {{x = -39, y = -27}, {x = 40, y = -27}, {x = 40, y = 77}, {x = -39, y = 77}})

area = createTextureInfoEx("rescuedog_run0")
addTextureInfoExNodes(area, texture, {
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.53125, v = 0.205078125, cu = 0.02490234375, cv = 0.03515625, dx = 28, dy = 9, w = 51, h = 18},
  {u = 0.55712890625, v = 0.205078125, cu = 0.02490234375, cv = 0.03515625, dx = 28, dy = 9, w = 51, h = 18},
  {u = 0.5830078125, v = 0.205078125, cu = 0.02490234375, cv = 0.03515625, dx = 28, dy = 9, w = 51, h = 18},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.1015625, v = 0.201171875, cu = 0.02392578125, cv = 0.0390625, dx = 26, dy = 9, w = 49, h = 20},
  {u = 0.12646484375, v = 0.201171875, cu = 0.02392578125, cv = 0.0390625, dx = 26, dy = 9, w = 49, h = 20},
  {u = 0.1513671875, v = 0.201171875, cu = 0.02392578125, cv = 0.0390625, dx = 26, dy = 9, w = 49, h = 20},
}, 12)
addBoundInfoExNodes(area, {{x = -28, y = -9}, {x = 23, y = -9}, {x = 23, y = 11}, {x = -28, y = 11}})

area = createTextureInfoEx("rescuedog_run1")
addTextureInfoExNodes(area, texture, {
  {u = 0.056640625, v = 0.244140625, cu = 0.0205078125, cv = 0.0625, dx = 25, dy = 15, w = 42, h = 32},
  {u = 0.75048828125, v = 0.322265625, cu = 0.01953125, cv = 0.068359375, dx = 24, dy = 17, w = 40, h = 35},
  {u = 0.70849609375, v = 0.322265625, cu = 0.02001953125, cv = 0.068359375, dx = 24, dy = 18, w = 41, h = 35},
  {u = 0.89990234375, v = 0.326171875, cu = 0.0205078125, cv = 0.064453125, dx = 24, dy = 17, w = 42, h = 33},
  {u = 0.056640625, v = 0.244140625, cu = 0.0205078125, cv = 0.0625, dx = 25, dy = 15, w = 42, h = 32},
  {u = 0.142578125, v = 0.244140625, cu = 0.02001953125, cv = 0.0625, dx = 25, dy = 14, w = 41, h = 32},
  {u = 0.24609375, v = 0.24609375, cu = 0.0205078125, cv = 0.060546875, dx = 25, dy = 14, w = 42, h = 31},
  {u = 0.3583984375, v = 0.248046875, cu = 0.02099609375, cv = 0.05859375, dx = 25, dy = 14, w = 43, h = 30},
}, 12)
addBoundInfoExNodes(area, {{x = -25, y = -18}, {x = 18, y = -18}, {x = 18, y = 18}, {x = -25, y = 18}})

area = createTextureInfoEx("rescuedog_run2")
addTextureInfoExNodes(area, texture, {
  {u = 0.2060546875, v = 0.396484375, cu = 0.0087890625, cv = 0.09765625, dx = 9, dy = 27, w = 18, h = 50},
  {u = 0.1474609375, v = 0.39453125, cu = 0.0087890625, cv = 0.099609375, dx = 9, dy = 28, w = 18, h = 51},
  {u = 0.1572265625, v = 0.39453125, cu = 0.0087890625, cv = 0.099609375, dx = 9, dy = 28, w = 18, h = 51},
  {u = 0.1669921875, v = 0.39453125, cu = 0.0087890625, cv = 0.099609375, dx = 9, dy = 28, w = 18, h = 51},
  {u = 0.2060546875, v = 0.396484375, cu = 0.0087890625, cv = 0.09765625, dx = 9, dy = 27, w = 18, h = 50},
  {u = 0.3310546875, v = 0.3984375, cu = 0.009765625, cv = 0.095703125, dx = 11, dy = 26, w = 20, h = 49},
  {u = 0.3740234375, v = 0.400390625, cu = 0.009765625, cv = 0.09375, dx = 11, dy = 25, w = 20, h = 48},
  {u = 0.341796875, v = 0.3984375, cu = 0.009765625, cv = 0.095703125, dx = 11, dy = 26, w = 20, h = 49},
}, 12)
addBoundInfoExNodes(area, {{x = -11, y = -28}, {x = 9, y = -28}, {x = 9, y = 23}, {x = -11, y = 23}})

area = createTextureInfoEx("rescuedog_run3")
addTextureInfoExNodes(area, texture, {
  {u = 0.873046875, v = 0.412109375, cu = 0.015625, cv = 0.08203125, dx = 17, dy = 25, w = 32, h = 42},
  {u = 0.31103515625, v = 0.3125, cu = 0.01708984375, cv = 0.078125, dx = 18, dy = 24, w = 35, h = 40},
  {u = 0.9716796875, v = 0.4140625, cu = 0.01708984375, cv = 0.080078125, dx = 17, dy = 24, w = 35, h = 41},
  {u = 0.8388671875, v = 0.412109375, cu = 0.01611328125, cv = 0.08203125, dx = 16, dy = 24, w = 33, h = 42},
  {u = 0.873046875, v = 0.412109375, cu = 0.015625, cv = 0.08203125, dx = 17, dy = 25, w = 32, h = 42},
  {u = 0.01904296875, v = 0.310546875, cu = 0.015625, cv = 0.080078125, dx = 18, dy = 25, w = 32, h = 41},
  {u = 0.939453125, v = 0.412109375, cu = 0.01513671875, cv = 0.08203125, dx = 17, dy = 25, w = 31, h = 42},
  {u = 0.7451171875, v = 0.41015625, cu = 0.0146484375, cv = 0.083984375, dx = 16, dy = 25, w = 30, h = 43},
}, 12)
addBoundInfoExNodes(area, {{x = -18, y = -25}, {x = 18, y = -25}, {x = 18, y = 18}, {x = -18, y = 18}})

area = createTextureInfoEx("rescuedog_run4")
addTextureInfoExNodes(area, texture, {
  {u = 0.7119140625, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 23, dy = 9, w = 50, h = 18},
  {u = 0.60888671875, v = 0.205078125, cu = 0.02490234375, cv = 0.03515625, dx = 23, dy = 9, w = 51, h = 18},
  {u = 0.634765625, v = 0.205078125, cu = 0.02490234375, cv = 0.03515625, dx = 23, dy = 9, w = 51, h = 18},
  {u = 0.66064453125, v = 0.205078125, cu = 0.02490234375, cv = 0.03515625, dx = 23, dy = 9, w = 51, h = 18},
  {u = 0.7119140625, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 23, dy = 9, w = 50, h = 18},
  {u = 0.17626953125, v = 0.201171875, cu = 0.02392578125, cv = 0.0390625, dx = 23, dy = 11, w = 49, h = 20},
  {u = 0.201171875, v = 0.201171875, cu = 0.02392578125, cv = 0.0390625, dx = 23, dy = 11, w = 49, h = 20},
  {u = 0.22607421875, v = 0.201171875, cu = 0.02392578125, cv = 0.0390625, dx = 23, dy = 11, w = 49, h = 20},
}, 12)
addBoundInfoExNodes(area, {{x = -23, y = -11}, {x = 28, y = -11}, {x = 28, y = 9}, {x = -23, y = 9}})

area = createTextureInfoEx("rescuedog_run5")
addTextureInfoExNodes(area, texture, {
  {u = 0.078125, v = 0.244140625, cu = 0.0205078125, cv = 0.0625, dx = 17, dy = 17, w = 42, h = 32},
  {u = 0.77099609375, v = 0.322265625, cu = 0.01953125, cv = 0.068359375, dx = 16, dy = 18, w = 40, h = 35},
  {u = 0.7294921875, v = 0.322265625, cu = 0.02001953125, cv = 0.068359375, dx = 17, dy = 17, w = 41, h = 35},
  {u = 0.92138671875, v = 0.326171875, cu = 0.0205078125, cv = 0.064453125, dx = 18, dy = 16, w = 42, h = 33},
  {u = 0.078125, v = 0.244140625, cu = 0.0205078125, cv = 0.0625, dx = 17, dy = 17, w = 42, h = 32},
  {u = 0.16357421875, v = 0.244140625, cu = 0.02001953125, cv = 0.0625, dx = 16, dy = 18, w = 41, h = 32},
  {u = 0.267578125, v = 0.24609375, cu = 0.0205078125, cv = 0.060546875, dx = 17, dy = 17, w = 42, h = 31},
  {u = 0.38037109375, v = 0.248046875, cu = 0.02099609375, cv = 0.05859375, dx = 18, dy = 16, w = 43, h = 30},
}, 12)
addBoundInfoExNodes(area, {{x = -18, y = -18}, {x = 25, y = -18}, {x = 25, y = 18}, {x = -18, y = 18}})

area = createTextureInfoEx("rescuedog_run6")
addTextureInfoExNodes(area, texture, {
  {u = 0.2158203125, v = 0.396484375, cu = 0.0087890625, cv = 0.09765625, dx = 9, dy = 23, w = 18, h = 50},
  {u = 0.1767578125, v = 0.39453125, cu = 0.0087890625, cv = 0.099609375, dx = 9, dy = 23, w = 18, h = 51},
  {u = 0.1865234375, v = 0.39453125, cu = 0.0087890625, cv = 0.099609375, dx = 9, dy = 23, w = 18, h = 51},
  {u = 0.1962890625, v = 0.39453125, cu = 0.0087890625, cv = 0.099609375, dx = 9, dy = 23, w = 18, h = 51},
  {u = 0.2158203125, v = 0.396484375, cu = 0.0087890625, cv = 0.09765625, dx = 9, dy = 23, w = 18, h = 50},
  {u = 0.3525390625, v = 0.3984375, cu = 0.009765625, cv = 0.095703125, dx = 9, dy = 23, w = 20, h = 49},
  {u = 0.384765625, v = 0.400390625, cu = 0.009765625, cv = 0.09375, dx = 9, dy = 23, w = 20, h = 48},
  {u = 0.36328125, v = 0.3984375, cu = 0.009765625, cv = 0.095703125, dx = 9, dy = 23, w = 20, h = 49},
}, 12)
addBoundInfoExNodes(area, {{x = -9, y = -23}, {x = 11, y = -23}, {x = 11, y = 28}, {x = -9, y = 28}})

area = createTextureInfoEx("rescuedog_run7")
addTextureInfoExNodes(area, texture, {
  {u = 0.8896484375, v = 0.412109375, cu = 0.015625, cv = 0.08203125, dx = 15, dy = 17, w = 32, h = 42},
  {u = 0.3291015625, v = 0.3125, cu = 0.01708984375, cv = 0.078125, dx = 17, dy = 16, w = 35, h = 40},
  {u = 0.0009765625, v = 0.310546875, cu = 0.01708984375, cv = 0.080078125, dx = 18, dy = 17, w = 35, h = 41},
  {u = 0.85595703125, v = 0.412109375, cu = 0.01611328125, cv = 0.08203125, dx = 17, dy = 18, w = 33, h = 42},
  {u = 0.8896484375, v = 0.412109375, cu = 0.015625, cv = 0.08203125, dx = 15, dy = 17, w = 32, h = 42},
  {u = 0.03564453125, v = 0.310546875, cu = 0.015625, cv = 0.080078125, dx = 14, dy = 16, w = 32, h = 41},
  {u = 0.95556640625, v = 0.412109375, cu = 0.01513671875, cv = 0.08203125, dx = 14, dy = 17, w = 31, h = 42},
  {u = 0.7607421875, v = 0.41015625, cu = 0.0146484375, cv = 0.083984375, dx = 14, dy = 18, w = 30, h = 43},
}, 12)
addBoundInfoExNodes(area, {{x = -18, y = -18}, {x = 18, y = -18}, {x = 18, y = 25}, {x = -18, y = 25}})

area = createTextureInfoEx("rescuedog_swim0")
addTextureInfoExNodes(area, texture, {
  {u = 0.3056640625, v = 0.248046875, cu = 0.025390625, cv = 0.05859375, dx = 28, dy = 15, w = 52, h = 30},
  {u = 0.0009765625, v = 0.244140625, cu = 0.02685546875, cv = 0.0625, dx = 30, dy = 16, w = 55, h = 32},
  {u = 0.94287109375, v = 0.328125, cu = 0.02734375, cv = 0.0625, dx = 30, dy = 16, w = 56, h = 32},
  {u = 0.0009765625, v = 0.244140625, cu = 0.02685546875, cv = 0.0625, dx = 30, dy = 16, w = 55, h = 32},
  {u = 0.3056640625, v = 0.248046875, cu = 0.025390625, cv = 0.05859375, dx = 28, dy = 15, w = 52, h = 30},
  {u = 0.505859375, v = 0.251953125, cu = 0.0244140625, cv = 0.0546875, dx = 27, dy = 14, w = 50, h = 28},
  {u = 0.556640625, v = 0.251953125, cu = 0.02392578125, cv = 0.0546875, dx = 26, dy = 14, w = 49, h = 28},
  {u = 0.505859375, v = 0.251953125, cu = 0.0244140625, cv = 0.0546875, dx = 27, dy = 14, w = 50, h = 28},
}, 8)
addBoundInfoExNodes(area, {{x = -30, y = -16}, {x = 26, y = -16}, {x = 26, y = 16}, {x = -30, y = 16}})

area = createTextureInfoEx("rescuedog_swim1")
addTextureInfoExNodes(area, texture, {
  {u = 0.6572265625, v = 0.41015625, cu = 0.02099609375, cv = 0.083984375, dx = 23, dy = 23, w = 43, h = 43},
  {u = 0.533203125, v = 0.40625, cu = 0.02197265625, cv = 0.087890625, dx = 24, dy = 24, w = 45, h = 45},
  {u = 0.439453125, v = 0.404296875, cu = 0.0224609375, cv = 0.08984375, dx = 25, dy = 25, w = 46, h = 46},
  {u = 0.533203125, v = 0.40625, cu = 0.02197265625, cv = 0.087890625, dx = 24, dy = 24, w = 45, h = 45},
  {u = 0.6572265625, v = 0.41015625, cu = 0.02099609375, cv = 0.083984375, dx = 23, dy = 23, w = 43, h = 43},
  {u = 0.19091796875, v = 0.3125, cu = 0.02001953125, cv = 0.078125, dx = 22, dy = 21, w = 41, h = 40},
  {u = 0.50927734375, v = 0.314453125, cu = 0.01904296875, cv = 0.076171875, dx = 21, dy = 21, w = 39, h = 39},
  {u = 0.19091796875, v = 0.3125, cu = 0.02001953125, cv = 0.078125, dx = 22, dy = 21, w = 41, h = 40},
}, 8)
addBoundInfoExNodes(area, {{x = -25, y = -25}, {x = 21, y = -25}, {x = 21, y = 21}, {x = -25, y = 21}})

area = createTextureInfoEx("rescuedog_swim2")
addTextureInfoExNodes(area, texture, {
  {u = 0.92431640625, v = 0.525390625, cu = 0.0146484375, cv = 0.1015625, dx = 15, dy = 28, w = 30, h = 52},
  {u = 0.4990234375, v = 0.51953125, cu = 0.015625, cv = 0.107421875, dx = 16, dy = 30, w = 32, h = 55},
  {u = 0.4658203125, v = 0.517578125, cu = 0.015625, cv = 0.109375, dx = 16, dy = 30, w = 32, h = 56},
  {u = 0.4990234375, v = 0.51953125, cu = 0.015625, cv = 0.107421875, dx = 16, dy = 30, w = 32, h = 55},
  {u = 0.92431640625, v = 0.525390625, cu = 0.0146484375, cv = 0.1015625, dx = 15, dy = 28, w = 30, h = 52},
  {u = 0.2451171875, v = 0.3984375, cu = 0.013671875, cv = 0.095703125, dx = 14, dy = 26, w = 28, h = 49},
  {u = 0.259765625, v = 0.3984375, cu = 0.013671875, cv = 0.095703125, dx = 14, dy = 26, w = 28, h = 49},
  {u = 0.2451171875, v = 0.3984375, cu = 0.013671875, cv = 0.095703125, dx = 14, dy = 26, w = 28, h = 49},
}, 8)
addBoundInfoExNodes(area, {{x = -16, y = -30}, {x = 16, y = -30}, {x = 16, y = 26}, {x = -16, y = 26}})

area = createTextureInfoEx("rescuedog_swim3")
addTextureInfoExNodes(area, texture, {
  {u = 0.67919921875, v = 0.41015625, cu = 0.02099609375, cv = 0.083984375, dx = 20, dy = 23, w = 43, h = 43},
  {u = 0.55615234375, v = 0.40625, cu = 0.02197265625, cv = 0.087890625, dx = 21, dy = 24, w = 45, h = 45},
  {u = 0.462890625, v = 0.404296875, cu = 0.0224609375, cv = 0.08984375, dx = 21, dy = 25, w = 46, h = 46},
  {u = 0.55615234375, v = 0.40625, cu = 0.02197265625, cv = 0.087890625, dx = 21, dy = 24, w = 45, h = 45},
  {u = 0.67919921875, v = 0.41015625, cu = 0.02099609375, cv = 0.083984375, dx = 20, dy = 23, w = 43, h = 43},
  {u = 0.23291015625, v = 0.3125, cu = 0.01953125, cv = 0.078125, dx = 19, dy = 21, w = 40, h = 40},
  {u = 0.529296875, v = 0.314453125, cu = 0.01904296875, cv = 0.076171875, dx = 18, dy = 21, w = 39, h = 39},
  {u = 0.23291015625, v = 0.3125, cu = 0.01953125, cv = 0.078125, dx = 19, dy = 21, w = 40, h = 40},
}, 8)
addBoundInfoExNodes(area, {{x = -21, y = -25}, {x = 25, y = -25}, {x = 25, y = 21}, {x = -21, y = 21}})

area = createTextureInfoEx("rescuedog_swim4")
addTextureInfoExNodes(area, texture, {
  {u = 0.33203125, v = 0.248046875, cu = 0.025390625, cv = 0.05859375, dx = 24, dy = 15, w = 52, h = 30},
  {u = 0.02880859375, v = 0.244140625, cu = 0.02685546875, cv = 0.0625, dx = 25, dy = 16, w = 55, h = 32},
  {u = 0.97119140625, v = 0.328125, cu = 0.02734375, cv = 0.0625, dx = 26, dy = 16, w = 56, h = 32},
  {u = 0.02880859375, v = 0.244140625, cu = 0.02685546875, cv = 0.0625, dx = 25, dy = 16, w = 55, h = 32},
  {u = 0.33203125, v = 0.248046875, cu = 0.025390625, cv = 0.05859375, dx = 24, dy = 15, w = 52, h = 30},
  {u = 0.53125, v = 0.251953125, cu = 0.0244140625, cv = 0.0546875, dx = 23, dy = 14, w = 50, h = 28},
  {u = 0.58154296875, v = 0.251953125, cu = 0.02392578125, cv = 0.0546875, dx = 23, dy = 14, w = 49, h = 28},
  {u = 0.53125, v = 0.251953125, cu = 0.0244140625, cv = 0.0546875, dx = 23, dy = 14, w = 50, h = 28},
}, 8)
addBoundInfoExNodes(area, {{x = -26, y = -16}, {x = 30, y = -16}, {x = 30, y = 16}, {x = -26, y = 16}})

area = createTextureInfoEx("rescuedog_swim5")
addTextureInfoExNodes(area, texture, {
  {u = 0.701171875, v = 0.41015625, cu = 0.02099609375, cv = 0.083984375, dx = 20, dy = 20, w = 43, h = 43},
  {u = 0.5791015625, v = 0.40625, cu = 0.02197265625, cv = 0.087890625, dx = 21, dy = 21, w = 45, h = 45},
  {u = 0.486328125, v = 0.404296875, cu = 0.0224609375, cv = 0.08984375, dx = 21, dy = 21, w = 46, h = 46},
  {u = 0.5791015625, v = 0.40625, cu = 0.02197265625, cv = 0.087890625, dx = 21, dy = 21, w = 45, h = 45},
  {u = 0.701171875, v = 0.41015625, cu = 0.02099609375, cv = 0.083984375, dx = 20, dy = 20, w = 43, h = 43},
  {u = 0.25341796875, v = 0.3125, cu = 0.01953125, cv = 0.078125, dx = 19, dy = 19, w = 40, h = 40},
  {u = 0.54931640625, v = 0.314453125, cu = 0.01904296875, cv = 0.076171875, dx = 18, dy = 18, w = 39, h = 39},
  {u = 0.25341796875, v = 0.3125, cu = 0.01953125, cv = 0.078125, dx = 19, dy = 19, w = 40, h = 40},
}, 8)
addBoundInfoExNodes(area, {{x = -21, y = -21}, {x = 25, y = -21}, {x = 25, y = 25}, {x = -21, y = 25}})

area = createTextureInfoEx("rescuedog_swim6")
addTextureInfoExNodes(area, texture, {
  {u = 0.93994140625, v = 0.525390625, cu = 0.0146484375, cv = 0.1015625, dx = 15, dy = 24, w = 30, h = 52},
  {u = 0.515625, v = 0.51953125, cu = 0.015625, cv = 0.107421875, dx = 16, dy = 25, w = 32, h = 55},
  {u = 0.482421875, v = 0.517578125, cu = 0.015625, cv = 0.109375, dx = 16, dy = 26, w = 32, h = 56},
  {u = 0.515625, v = 0.51953125, cu = 0.015625, cv = 0.107421875, dx = 16, dy = 25, w = 32, h = 55},
  {u = 0.93994140625, v = 0.525390625, cu = 0.0146484375, cv = 0.1015625, dx = 15, dy = 24, w = 30, h = 52},
  {u = 0.2744140625, v = 0.3984375, cu = 0.013671875, cv = 0.095703125, dx = 14, dy = 23, w = 28, h = 49},
  {u = 0.2890625, v = 0.3984375, cu = 0.013671875, cv = 0.095703125, dx = 14, dy = 23, w = 28, h = 49},
  {u = 0.2744140625, v = 0.3984375, cu = 0.013671875, cv = 0.095703125, dx = 14, dy = 23, w = 28, h = 49},
}, 8)
addBoundInfoExNodes(area, {{x = -16, y = -26}, {x = 16, y = -26}, {x = 16, y = 30}, {x = -16, y = 30}})

area = createTextureInfoEx("rescuedog_swim7")
addTextureInfoExNodes(area, texture, {
  {u = 0.72314453125, v = 0.41015625, cu = 0.02099609375, cv = 0.083984375, dx = 23, dy = 20, w = 43, h = 43},
  {u = 0.60205078125, v = 0.40625, cu = 0.02197265625, cv = 0.087890625, dx = 24, dy = 21, w = 45, h = 45},
  {u = 0.509765625, v = 0.404296875, cu = 0.0224609375, cv = 0.08984375, dx = 25, dy = 21, w = 46, h = 46},
  {u = 0.60205078125, v = 0.40625, cu = 0.02197265625, cv = 0.087890625, dx = 24, dy = 21, w = 45, h = 45},
  {u = 0.72314453125, v = 0.41015625, cu = 0.02099609375, cv = 0.083984375, dx = 23, dy = 20, w = 43, h = 43},
  {u = 0.2119140625, v = 0.3125, cu = 0.02001953125, cv = 0.078125, dx = 22, dy = 19, w = 41, h = 40},
  {u = 0.5693359375, v = 0.314453125, cu = 0.01904296875, cv = 0.076171875, dx = 21, dy = 18, w = 39, h = 39},
  {u = 0.2119140625, v = 0.3125, cu = 0.02001953125, cv = 0.078125, dx = 22, dy = 19, w = 41, h = 40},
}, 8)
addBoundInfoExNodes(area, {{x = -25, y = -21}, {x = 21, y = -21}, {x = 21, y = 25}, {x = -25, y = 25}})

area = createTextureInfoEx("rescuedog_lay0")
addTextureInfoExNodes(area, texture, {
  {u = 0.7373046875, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.3994140625, v = 0.205078125, cu = 0.025390625, cv = 0.03515625, dx = 29, dy = 9, w = 52, h = 18},
  {u = 0.42578125, v = 0.205078125, cu = 0.025390625, cv = 0.03515625, dx = 29, dy = 9, w = 52, h = 18},
  {u = 0.3994140625, v = 0.205078125, cu = 0.025390625, cv = 0.03515625, dx = 29, dy = 9, w = 52, h = 18},
  {u = 0.7373046875, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.2509765625, v = 0.201171875, cu = 0.0234375, cv = 0.0390625, dx = 25, dy = 9, w = 48, h = 20},
  {u = 0.0537109375, v = 0.19921875, cu = 0.02294921875, cv = 0.041015625, dx = 24, dy = 9, w = 47, h = 21},
  {u = 0.2509765625, v = 0.201171875, cu = 0.0234375, cv = 0.0390625, dx = 25, dy = 9, w = 48, h = 20},
}, 6)
addBoundInfoExNodes(area, {{x = -29, y = -9}, {x = 23, y = -9}, {x = 23, y = 12}, {x = -29, y = 12}})

area = createTextureInfoEx("rescuedog_lay1")
addTextureInfoExNodes(area, texture, {
  {u = 0.099609375, v = 0.244140625, cu = 0.0205078125, cv = 0.0625, dx = 25, dy = 15, w = 42, h = 32},
  {u = 0.66748046875, v = 0.3203125, cu = 0.01953125, cv = 0.0703125, dx = 24, dy = 18, w = 40, h = 36},
  {u = 0.62744140625, v = 0.318359375, cu = 0.01904296875, cv = 0.072265625, dx = 23, dy = 19, w = 39, h = 37},
  {u = 0.66748046875, v = 0.3203125, cu = 0.01953125, cv = 0.0703125, dx = 24, dy = 18, w = 40, h = 36},
  {u = 0.099609375, v = 0.244140625, cu = 0.0205078125, cv = 0.0625, dx = 25, dy = 15, w = 42, h = 32},
  {u = 0.40234375, v = 0.248046875, cu = 0.02099609375, cv = 0.05859375, dx = 25, dy = 14, w = 43, h = 30},
  {u = 0.42431640625, v = 0.248046875, cu = 0.02099609375, cv = 0.05859375, dx = 25, dy = 14, w = 43, h = 30},
  {u = 0.40234375, v = 0.248046875, cu = 0.02099609375, cv = 0.05859375, dx = 25, dy = 14, w = 43, h = 30},
}, 6)
addBoundInfoExNodes(area, {{x = -25, y = -19}, {x = 18, y = -19}, {x = 18, y = 18}, {x = -25, y = 18}})

area = createTextureInfoEx("rescuedog_lay2")
addTextureInfoExNodes(area, texture, {
  {u = 0.2255859375, v = 0.396484375, cu = 0.0087890625, cv = 0.09765625, dx = 9, dy = 27, w = 18, h = 50},
  {u = 0.95556640625, v = 0.525390625, cu = 0.0087890625, cv = 0.1015625, dx = 9, dy = 29, w = 18, h = 52},
  {u = 0.96533203125, v = 0.525390625, cu = 0.0087890625, cv = 0.1015625, dx = 9, dy = 29, w = 18, h = 52},
  {u = 0.95556640625, v = 0.525390625, cu = 0.0087890625, cv = 0.1015625, dx = 9, dy = 29, w = 18, h = 52},
  {u = 0.2255859375, v = 0.396484375, cu = 0.0087890625, cv = 0.09765625, dx = 9, dy = 27, w = 18, h = 50},
  {u = 0.3955078125, v = 0.400390625, cu = 0.009765625, cv = 0.09375, dx = 11, dy = 25, w = 20, h = 48},
  {u = 0.4169921875, v = 0.40234375, cu = 0.01025390625, cv = 0.091796875, dx = 12, dy = 24, w = 21, h = 47},
  {u = 0.3955078125, v = 0.400390625, cu = 0.009765625, cv = 0.09375, dx = 11, dy = 25, w = 20, h = 48},
}, 6)
addBoundInfoExNodes(area, {{x = -12, y = -29}, {x = 9, y = -29}, {x = 9, y = 23}, {x = -12, y = 23}})

area = createTextureInfoEx("rescuedog_lay3")
addTextureInfoExNodes(area, texture, {
  {u = 0.90625, v = 0.412109375, cu = 0.015625, cv = 0.08203125, dx = 17, dy = 25, w = 32, h = 42},
  {u = 0.27392578125, v = 0.3125, cu = 0.017578125, cv = 0.078125, dx = 18, dy = 24, w = 36, h = 40},
  {u = 0.58935546875, v = 0.314453125, cu = 0.01806640625, cv = 0.076171875, dx = 18, dy = 23, w = 37, h = 39},
  {u = 0.27392578125, v = 0.3125, cu = 0.017578125, cv = 0.078125, dx = 18, dy = 24, w = 36, h = 40},
  {u = 0.90625, v = 0.412109375, cu = 0.015625, cv = 0.08203125, dx = 17, dy = 25, w = 32, h = 42},
  {u = 0.7763671875, v = 0.41015625, cu = 0.0146484375, cv = 0.083984375, dx = 16, dy = 25, w = 30, h = 43},
  {u = 0.7919921875, v = 0.41015625, cu = 0.0146484375, cv = 0.083984375, dx = 16, dy = 25, w = 30, h = 43},
  {u = 0.7763671875, v = 0.41015625, cu = 0.0146484375, cv = 0.083984375, dx = 16, dy = 25, w = 30, h = 43},
}, 6)
addBoundInfoExNodes(area, {{x = -18, y = -25}, {x = 19, y = -25}, {x = 19, y = 18}, {x = -18, y = 18}})

area = createTextureInfoEx("rescuedog_lay4")
addTextureInfoExNodes(area, texture, {
  {u = 0.7626953125, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 23, dy = 9, w = 50, h = 18},
  {u = 0.4521484375, v = 0.205078125, cu = 0.025390625, cv = 0.03515625, dx = 23, dy = 9, w = 52, h = 18},
  {u = 0.478515625, v = 0.205078125, cu = 0.025390625, cv = 0.03515625, dx = 23, dy = 9, w = 52, h = 18},
  {u = 0.4521484375, v = 0.205078125, cu = 0.025390625, cv = 0.03515625, dx = 23, dy = 9, w = 52, h = 18},
  {u = 0.7626953125, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 23, dy = 9, w = 50, h = 18},
  {u = 0.275390625, v = 0.201171875, cu = 0.0234375, cv = 0.0390625, dx = 23, dy = 11, w = 48, h = 20},
  {u = 0.07763671875, v = 0.19921875, cu = 0.02294921875, cv = 0.041015625, dx = 23, dy = 12, w = 47, h = 21},
  {u = 0.275390625, v = 0.201171875, cu = 0.0234375, cv = 0.0390625, dx = 23, dy = 11, w = 48, h = 20},
}, 6)
addBoundInfoExNodes(area, {{x = -23, y = -12}, {x = 29, y = -12}, {x = 29, y = 9}, {x = -23, y = 9}})

area = createTextureInfoEx("rescuedog_lay5")
addTextureInfoExNodes(area, texture, {
  {u = 0.12109375, v = 0.244140625, cu = 0.0205078125, cv = 0.0625, dx = 17, dy = 17, w = 42, h = 32},
  {u = 0.68798828125, v = 0.3203125, cu = 0.01953125, cv = 0.0703125, dx = 16, dy = 18, w = 40, h = 36},
  {u = 0.6474609375, v = 0.318359375, cu = 0.01904296875, cv = 0.072265625, dx = 16, dy = 18, w = 39, h = 37},
  {u = 0.68798828125, v = 0.3203125, cu = 0.01953125, cv = 0.0703125, dx = 16, dy = 18, w = 40, h = 36},
  {u = 0.12109375, v = 0.244140625, cu = 0.0205078125, cv = 0.0625, dx = 17, dy = 17, w = 42, h = 32},
  {u = 0.4462890625, v = 0.248046875, cu = 0.02099609375, cv = 0.05859375, dx = 18, dy = 16, w = 43, h = 30},
  {u = 0.46826171875, v = 0.248046875, cu = 0.02099609375, cv = 0.05859375, dx = 18, dy = 16, w = 43, h = 30},
  {u = 0.4462890625, v = 0.248046875, cu = 0.02099609375, cv = 0.05859375, dx = 18, dy = 16, w = 43, h = 30},
}, 6)
addBoundInfoExNodes(area, {{x = -18, y = -18}, {x = 25, y = -18}, {x = 25, y = 19}, {x = -18, y = 19}})

area = createTextureInfoEx("rescuedog_lay6")
addTextureInfoExNodes(area, texture, {
  {u = 0.2353515625, v = 0.396484375, cu = 0.0087890625, cv = 0.09765625, dx = 9, dy = 23, w = 18, h = 50},
  {u = 0.97509765625, v = 0.525390625, cu = 0.0087890625, cv = 0.1015625, dx = 9, dy = 23, w = 18, h = 52},
  {u = 0.98486328125, v = 0.525390625, cu = 0.0087890625, cv = 0.1015625, dx = 9, dy = 23, w = 18, h = 52},
  {u = 0.97509765625, v = 0.525390625, cu = 0.0087890625, cv = 0.1015625, dx = 9, dy = 23, w = 18, h = 52},
  {u = 0.2353515625, v = 0.396484375, cu = 0.0087890625, cv = 0.09765625, dx = 9, dy = 23, w = 18, h = 50},
  {u = 0.40625, v = 0.400390625, cu = 0.009765625, cv = 0.09375, dx = 9, dy = 23, w = 20, h = 48},
  {u = 0.42822265625, v = 0.40234375, cu = 0.01025390625, cv = 0.091796875, dx = 9, dy = 23, w = 21, h = 47},
  {u = 0.40625, v = 0.400390625, cu = 0.009765625, cv = 0.09375, dx = 9, dy = 23, w = 20, h = 48},
}, 6)
addBoundInfoExNodes(area, {{x = -9, y = -23}, {x = 12, y = -23}, {x = 12, y = 29}, {x = -9, y = 29}})

area = createTextureInfoEx("rescuedog_lay7")
addTextureInfoExNodes(area, texture, {
  {u = 0.9228515625, v = 0.412109375, cu = 0.015625, cv = 0.08203125, dx = 15, dy = 17, w = 32, h = 42},
  {u = 0.29248046875, v = 0.3125, cu = 0.017578125, cv = 0.078125, dx = 18, dy = 16, w = 36, h = 40},
  {u = 0.6083984375, v = 0.314453125, cu = 0.01806640625, cv = 0.076171875, dx = 19, dy = 16, w = 37, h = 39},
  {u = 0.29248046875, v = 0.3125, cu = 0.017578125, cv = 0.078125, dx = 18, dy = 16, w = 36, h = 40},
  {u = 0.9228515625, v = 0.412109375, cu = 0.015625, cv = 0.08203125, dx = 15, dy = 17, w = 32, h = 42},
  {u = 0.8076171875, v = 0.41015625, cu = 0.0146484375, cv = 0.083984375, dx = 14, dy = 18, w = 30, h = 43},
  {u = 0.8232421875, v = 0.41015625, cu = 0.0146484375, cv = 0.083984375, dx = 14, dy = 18, w = 30, h = 43},
  {u = 0.8076171875, v = 0.41015625, cu = 0.0146484375, cv = 0.083984375, dx = 14, dy = 18, w = 30, h = 43},
}, 6)
addBoundInfoExNodes(area, {{x = -19, y = -18}, {x = 18, y = -18}, {x = 18, y = 25}, {x = -19, y = 25}})

area = createTextureInfoEx("rescuedog_sit")
addTextureInfoExNodes(area, texture, {
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
}, 0)
addBoundInfoExNodes(area, {{x = -27, y = -9}, {x = 23, y = -9}, {x = 23, y = 9}, {x = -27, y = 9}})

area = createTextureInfoEx("rescuedog0")
addTextureInfoExNodes(area, texture, {
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
}, 0)
addBoundInfoExNodes(area, {{x = -27, y = -9}, {x = 23, y = -9}, {x = 23, y = 9}, {x = -27, y = 9}})

area = createTextureInfoEx("rescuedog1")
addTextureInfoExNodes(area, texture, {
  {u = 0.7216796875, v = 0.255859375, cu = 0.02392578125, cv = 0.05078125, dx = 28, dy = 13, w = 49, h = 26},
}, 0)
addBoundInfoExNodes(area, {{x = -28, y = -13}, {x = 21, y = -13}, {x = 21, y = 13}, {x = -28, y = 13}})

area = createTextureInfoEx("rescuedog2")
addTextureInfoExNodes(area, texture, {
  {u = 0.056640625, v = 0.244140625, cu = 0.0205078125, cv = 0.0625, dx = 25, dy = 15, w = 42, h = 32},
}, 0)
addBoundInfoExNodes(area, {{x = -25, y = -15}, {x = 17, y = -15}, {x = 17, y = 17}, {x = -25, y = 17}})

area = createTextureInfoEx("rescuedog3")
addTextureInfoExNodes(area, texture, {
  {u = 0.625, v = 0.408203125, cu = 0.01513671875, cv = 0.0859375, dx = 18, dy = 23, w = 31, h = 44},
}, 0)
addBoundInfoExNodes(area, {{x = -18, y = -23}, {x = 13, y = -23}, {x = 13, y = 21}, {x = -18, y = 21}})

area = createTextureInfoEx("rescuedog4")
addTextureInfoExNodes(area, texture, {
  {u = 0.2060546875, v = 0.396484375, cu = 0.0087890625, cv = 0.09765625, dx = 9, dy = 27, w = 18, h = 50},
}, 0)
addBoundInfoExNodes(area, {{x = -9, y = -27}, {x = 9, y = -27}, {x = 9, y = 23}, {x = -9, y = 23}})

area = createTextureInfoEx("rescuedog5")
addTextureInfoExNodes(area, texture, {
  {u = 0.3037109375, v = 0.3984375, cu = 0.0126953125, cv = 0.095703125, dx = 13, dy = 28, w = 26, h = 49},
}, 0)
addBoundInfoExNodes(area, {{x = -13, y = -28}, {x = 13, y = -28}, {x = 13, y = 21}, {x = -13, y = 21}})

area = createTextureInfoEx("rescuedog6")
addTextureInfoExNodes(area, texture, {
  {u = 0.873046875, v = 0.412109375, cu = 0.015625, cv = 0.08203125, dx = 17, dy = 25, w = 32, h = 42},
}, 0)
addBoundInfoExNodes(area, {{x = -17, y = -25}, {x = 15, y = -25}, {x = 15, y = 17}, {x = -17, y = 17}})

area = createTextureInfoEx("rescuedog7")
addTextureInfoExNodes(area, texture, {
  {u = 0.201171875, v = 0.24609375, cu = 0.021484375, cv = 0.060546875, dx = 21, dy = 18, w = 44, h = 31},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -18}, {x = 23, y = -18}, {x = 23, y = 13}, {x = -21, y = 13}})

area = createTextureInfoEx("rescuedog8")
addTextureInfoExNodes(area, texture, {
  {u = 0.7119140625, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 23, dy = 9, w = 50, h = 18},
}, 0)
addBoundInfoExNodes(area, {{x = -23, y = -9}, {x = 27, y = -9}, {x = 27, y = 9}, {x = -23, y = 9}})

area = createTextureInfoEx("rescuedog9")
addTextureInfoExNodes(area, texture, {
  {u = 0.74658203125, v = 0.255859375, cu = 0.02392578125, cv = 0.05078125, dx = 21, dy = 13, w = 49, h = 26},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -13}, {x = 28, y = -13}, {x = 28, y = 13}, {x = -21, y = 13}})

area = createTextureInfoEx("rescuedog10")
addTextureInfoExNodes(area, texture, {
  {u = 0.078125, v = 0.244140625, cu = 0.0205078125, cv = 0.0625, dx = 17, dy = 17, w = 42, h = 32},
}, 0)
addBoundInfoExNodes(area, {{x = -17, y = -17}, {x = 25, y = -17}, {x = 25, y = 15}, {x = -17, y = 15}})

area = createTextureInfoEx("rescuedog11")
addTextureInfoExNodes(area, texture, {
  {u = 0.64111328125, v = 0.408203125, cu = 0.01513671875, cv = 0.0859375, dx = 13, dy = 21, w = 31, h = 44},
}, 0)
addBoundInfoExNodes(area, {{x = -13, y = -21}, {x = 18, y = -21}, {x = 18, y = 23}, {x = -13, y = 23}})

area = createTextureInfoEx("rescuedog12")
addTextureInfoExNodes(area, texture, {
  {u = 0.2158203125, v = 0.396484375, cu = 0.0087890625, cv = 0.09765625, dx = 9, dy = 23, w = 18, h = 50},
}, 0)
addBoundInfoExNodes(area, {{x = -9, y = -23}, {x = 9, y = -23}, {x = 9, y = 27}, {x = -9, y = 27}})

area = createTextureInfoEx("rescuedog13")
addTextureInfoExNodes(area, texture, {
  {u = 0.3173828125, v = 0.3984375, cu = 0.0126953125, cv = 0.095703125, dx = 13, dy = 21, w = 26, h = 49},
}, 0)
addBoundInfoExNodes(area, {{x = -13, y = -21}, {x = 13, y = -21}, {x = 13, y = 28}, {x = -13, y = 28}})

area = createTextureInfoEx("rescuedog14")
addTextureInfoExNodes(area, texture, {
  {u = 0.8896484375, v = 0.412109375, cu = 0.015625, cv = 0.08203125, dx = 15, dy = 17, w = 32, h = 42},
}, 0)
addBoundInfoExNodes(area, {{x = -15, y = -17}, {x = 17, y = -17}, {x = 17, y = 25}, {x = -15, y = 25}})

area = createTextureInfoEx("rescuedog15")
addTextureInfoExNodes(area, texture, {
  {u = 0.2236328125, v = 0.24609375, cu = 0.021484375, cv = 0.060546875, dx = 23, dy = 13, w = 44, h = 31},
}, 0)
addBoundInfoExNodes(area, {{x = -23, y = -13}, {x = 21, y = -13}, {x = 21, y = 18}, {x = -23, y = 18}})

area = createTextureInfoEx("rescuedog_wait0")
addTextureInfoExNodes(area, texture, {
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
}, 4)
addBoundInfoExNodes(area, {{x = -27, y = -9}, {x = 23, y = -9}, {x = 23, y = 9}, {x = -27, y = 9}})

area = createTextureInfoEx("rescuedog_wait1")
addTextureInfoExNodes(area, texture, {
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.5048828125, v = 0.205078125, cu = 0.025390625, cv = 0.03515625, dx = 29, dy = 9, w = 52, h = 18},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.0302734375, v = 0.197265625, cu = 0.0224609375, cv = 0.04296875, dx = 23, dy = 9, w = 46, h = 22},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.5048828125, v = 0.205078125, cu = 0.025390625, cv = 0.03515625, dx = 29, dy = 9, w = 52, h = 18},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.0302734375, v = 0.197265625, cu = 0.0224609375, cv = 0.04296875, dx = 23, dy = 9, w = 46, h = 22},
}, 10)
addBoundInfoExNodes(area, {{x = -29, y = -9}, {x = 23, y = -9}, {x = 23, y = 13}, {x = -29, y = 13}})

area = createTextureInfoEx("rescuedog_wait2")
addTextureInfoExNodes(area, texture, {
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.2998046875, v = 0.203125, cu = 0.02392578125, cv = 0.037109375, dx = 27, dy = 9, w = 49, h = 19},
  {u = 0.32470703125, v = 0.203125, cu = 0.02392578125, cv = 0.037109375, dx = 27, dy = 9, w = 49, h = 19},
  {u = 0.2998046875, v = 0.203125, cu = 0.02392578125, cv = 0.037109375, dx = 27, dy = 9, w = 49, h = 19},
  {u = 0.6865234375, v = 0.205078125, cu = 0.0244140625, cv = 0.03515625, dx = 27, dy = 9, w = 50, h = 18},
  {u = 0.349609375, v = 0.203125, cu = 0.02392578125, cv = 0.037109375, dx = 27, dy = 10, w = 49, h = 19},
  {u = 0.37451171875, v = 0.203125, cu = 0.02392578125, cv = 0.037109375, dx = 27, dy = 10, w = 49, h = 19},
  {u = 0.349609375, v = 0.203125, cu = 0.02392578125, cv = 0.037109375, dx = 27, dy = 10, w = 49, h = 19},
}, 4)
addBoundInfoExNodes(area, {{x = -27, y = -10}, {x = 23, y = -10}, {x = 23, y = 10}, {x = -27, y = 10}})

area = createTextureInfoEx("no_people_ico")
addTextureInfoExNodes(area, texture, {
  {u = 0.1845703125, v = 0.244140625, cu = 0.015625, cv = 0.0625, dx = 16, dy = 30, w = 32, h = 32},
  {u = 0.86474609375, v = 0.32421875, cu = 0.0166015625, cv = 0.06640625, dx = 17, dy = 31, w = 34, h = 34},
  {u = 0.88232421875, v = 0.32421875, cu = 0.0166015625, cv = 0.06640625, dx = 17, dy = 31, w = 34, h = 34},
  {u = 0.86474609375, v = 0.32421875, cu = 0.0166015625, cv = 0.06640625, dx = 17, dy = 31, w = 34, h = 34},
  {u = 0.1845703125, v = 0.244140625, cu = 0.015625, cv = 0.0625, dx = 16, dy = 30, w = 32, h = 32},
  {u = 0.2890625, v = 0.24609375, cu = 0.015625, cv = 0.060546875, dx = 16, dy = 30, w = 32, h = 31},
  {u = 0.490234375, v = 0.248046875, cu = 0.0146484375, cv = 0.05859375, dx = 15, dy = 29, w = 30, h = 30},
  {u = 0.2890625, v = 0.24609375, cu = 0.015625, cv = 0.060546875, dx = 16, dy = 30, w = 32, h = 31},
}, 6)

area = createTextureInfoEx("tap")
addTextureInfoExNodes(area, texture, {
  {u = 0.771484375, v = 0.259765625, cu = 0.0283203125, cv = 0.046875, dx = 29, dy = 11, w = 58, h = 24},
  {u = 0.80078125, v = 0.259765625, cu = 0.0283203125, cv = 0.046875, dx = 29, dy = 11, w = 58, h = 24},
  {u = 0.830078125, v = 0.259765625, cu = 0.0283203125, cv = 0.046875, dx = 29, dy = 11, w = 58, h = 24},
  {u = 0.859375, v = 0.259765625, cu = 0.0283203125, cv = 0.046875, dx = 29, dy = 11, w = 58, h = 24},
  {u = 0.888671875, v = 0.259765625, cu = 0.0283203125, cv = 0.046875, dx = 29, dy = 11, w = 58, h = 24},
  {u = 0.91796875, v = 0.259765625, cu = 0.0283203125, cv = 0.046875, dx = 29, dy = 11, w = 58, h = 24},
  {u = 0.947265625, v = 0.259765625, cu = 0.0283203125, cv = 0.046875, dx = 29, dy = 11, w = 58, h = 24},
  {u = 0.0009765625, v = 0.193359375, cu = 0.0283203125, cv = 0.046875, dx = 29, dy = 11, w = 58, h = 24},
}, 8)
addBoundInfoExNodes(area, {{x = -29, y = -11}, {x = 29, y = -11}, {x = 29, y = 13}, {x = -29, y = 13}})

area = createTextureInfoEx("water3")
addTextureInfoExNodes(area, texture, {
  {u = 0.04052734375, v = 0.80859375, cu = 0.0625, cv = 0.1875, dx = 64, dy = 48, w = 128, h = 96},
}, 0)
