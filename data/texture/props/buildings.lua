-- Sprite areas of the texture "buildings", built by tools/spritegen from art/buildings. Edit the art and rebuild.
local texture = "buildings"
local area

area = createTextureInfoEx("house0_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.1259765625, v = 0.111328125, cu = 0.0390625, cv = 0.12109375, dx = 49, dy = 13, w = 80, h = 62},
  {u = 0.1484375, v = 0.236328125, cu = 0.041015625, cv = 0.12890625, dx = 51, dy = 15, w = 84, h = 66},
  {u = 0.166015625, v = 0.111328125, cu = 0.0390625, cv = 0.12109375, dx = 49, dy = 13, w = 80, h = 62},
  {u = 0.537109375, v = 0.23828125, cu = 0.0400390625, cv = 0.126953125, dx = 49, dy = 16, w = 82, h = 65},
  {u = 0.287109375, v = 0.373046875, cu = 0.0400390625, cv = 0.142578125, dx = 49, dy = 16, w = 82, h = 73},
}, 0)
addBoundInfoExNodes(area, {{x = -51, y = -16}, {x = 33, y = -16}, {x = 33, y = 57}, {x = -51, y = 57}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("house0")
addTextureInfoExNodes(area, texture, {
  {u = 0.328125, v = 0.373046875, cu = 0.0400390625, cv = 0.142578125, dx = 49, dy = 16, w = 82, h = 73},
}, 0)
addBoundInfoExNodes(area, {{x = -49, y = -16}, {x = 33, y = -16}, {x = 33, y = 57}, {x = -49, y = 57}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("house1_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.1162109375, v = 0.37109375, cu = 0.056640625, cv = 0.14453125, dx = 49, dy = 17, w = 116, h = 74},
  {u = 0.173828125, v = 0.373046875, cu = 0.0556640625, cv = 0.142578125, dx = 49, dy = 16, w = 114, h = 73},
  {u = 0.23046875, v = 0.373046875, cu = 0.0556640625, cv = 0.142578125, dx = 49, dy = 16, w = 114, h = 73},
  {u = 0.93408203125, v = 0.5234375, cu = 0.056640625, cv = 0.146484375, dx = 49, dy = 18, w = 116, h = 75},
  {u = 0.0009765625, v = 0.369140625, cu = 0.056640625, cv = 0.146484375, dx = 49, dy = 18, w = 116, h = 75},
}, 0)
addBoundInfoExNodes(area, {{x = -49, y = -18}, {x = 67, y = -18}, {x = 67, y = 57}, {x = -49, y = 57}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("house1")
addTextureInfoExNodes(area, texture, {
  {u = 0.05859375, v = 0.369140625, cu = 0.056640625, cv = 0.146484375, dx = 49, dy = 18, w = 116, h = 75},
}, 0)
addBoundInfoExNodes(area, {{x = -49, y = -18}, {x = 67, y = -18}, {x = 67, y = 57}, {x = -49, y = 57}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("house2_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.59716796875, v = 0.521484375, cu = 0.072265625, cv = 0.1484375, dx = 81, dy = 19, w = 148, h = 76},
  {u = 0.78955078125, v = 0.5234375, cu = 0.0712890625, cv = 0.146484375, dx = 79, dy = 18, w = 146, h = 75},
  {u = 0.86181640625, v = 0.5234375, cu = 0.0712890625, cv = 0.146484375, dx = 79, dy = 18, w = 146, h = 75},
  {u = 0.07470703125, v = 0.51953125, cu = 0.0712890625, cv = 0.150390625, dx = 79, dy = 20, w = 146, h = 77},
  {u = 0.857421875, v = 0.681640625, cu = 0.07275390625, cv = 0.150390625, dx = 82, dy = 20, w = 149, h = 77},
}, 0)
addBoundInfoExNodes(area, {{x = -82, y = -20}, {x = 67, y = -20}, {x = 67, y = 57}, {x = -82, y = 57}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("house2")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.51953125, cu = 0.07275390625, cv = 0.150390625, dx = 82, dy = 20, w = 149, h = 77},
}, 0)
addBoundInfoExNodes(area, {{x = -82, y = -20}, {x = 67, y = -20}, {x = 67, y = 57}, {x = -82, y = 57}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("sawmill0_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.927734375, v = 0.244140625, cu = 0.0419921875, cv = 0.12109375, dx = 53, dy = 13, w = 86, h = 62},
  {u = 0.060546875, v = 0.236328125, cu = 0.0439453125, cv = 0.12890625, dx = 55, dy = 15, w = 90, h = 66},
  {u = 0.0009765625, v = 0.111328125, cu = 0.0419921875, cv = 0.12109375, dx = 53, dy = 13, w = 86, h = 62},
  {u = 0.3671875, v = 0.23828125, cu = 0.04296875, cv = 0.126953125, dx = 53, dy = 16, w = 88, h = 65},
  {u = 0.76953125, v = 0.677734375, cu = 0.04296875, cv = 0.154296875, dx = 53, dy = 30, w = 88, h = 79},
}, 0)
addBoundInfoExNodes(area, {{x = -55, y = -30}, {x = 35, y = -30}, {x = 35, y = 51}, {x = -55, y = 51}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})

area = createTextureInfoEx("sawmill0")
addTextureInfoExNodes(area, texture, {
  {u = 0.8134765625, v = 0.677734375, cu = 0.04296875, cv = 0.154296875, dx = 53, dy = 30, w = 88, h = 79},
}, 0)
addBoundInfoExNodes(area, {{x = -53, y = -30}, {x = 35, y = -30}, {x = 35, y = 49}, {x = -53, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})

area = createTextureInfoEx("sawmill1_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.396484375, v = 0.677734375, cu = 0.0615234375, cv = 0.154296875, dx = 53, dy = 30, w = 126, h = 79},
  {u = 0.646484375, v = 0.677734375, cu = 0.060546875, cv = 0.154296875, dx = 53, dy = 30, w = 124, h = 79},
  {u = 0.7080078125, v = 0.677734375, cu = 0.060546875, cv = 0.154296875, dx = 53, dy = 30, w = 124, h = 79},
  {u = 0.458984375, v = 0.677734375, cu = 0.0615234375, cv = 0.154296875, dx = 53, dy = 30, w = 126, h = 79},
  {u = 0.521484375, v = 0.677734375, cu = 0.0615234375, cv = 0.154296875, dx = 53, dy = 30, w = 126, h = 79},
}, 0)
addBoundInfoExNodes(area, {{x = -53, y = -30}, {x = 73, y = -30}, {x = 73, y = 49}, {x = -53, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})

area = createTextureInfoEx("sawmill1")
addTextureInfoExNodes(area, texture, {
  {u = 0.583984375, v = 0.677734375, cu = 0.0615234375, cv = 0.154296875, dx = 53, dy = 30, w = 126, h = 79},
}, 0)
addBoundInfoExNodes(area, {{x = -53, y = -30}, {x = 73, y = -30}, {x = 73, y = 49}, {x = -53, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})

area = createTextureInfoEx("sawmill2_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.0908203125, v = 0.677734375, cu = 0.076171875, cv = 0.154296875, dx = 83, dy = 30, w = 156, h = 79},
  {u = 0.16796875, v = 0.677734375, cu = 0.0751953125, cv = 0.154296875, dx = 81, dy = 30, w = 154, h = 79},
  {u = 0.244140625, v = 0.677734375, cu = 0.0751953125, cv = 0.154296875, dx = 81, dy = 30, w = 154, h = 79},
  {u = 0.3203125, v = 0.677734375, cu = 0.0751953125, cv = 0.154296875, dx = 81, dy = 30, w = 154, h = 79},
  {u = 0.0009765625, v = 0.8359375, cu = 0.0751953125, cv = 0.16015625, dx = 81, dy = 30, w = 154, h = 82},
}, 0)
addBoundInfoExNodes(area, {{x = -83, y = -30}, {x = 73, y = -30}, {x = 73, y = 52}, {x = -83, y = 52}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})

area = createTextureInfoEx("sawmill2")
addTextureInfoExNodes(area, texture, {
  {u = 0.0771484375, v = 0.8359375, cu = 0.0751953125, cv = 0.16015625, dx = 81, dy = 30, w = 154, h = 82},
}, 0)
addBoundInfoExNodes(area, {{x = -81, y = -30}, {x = 73, y = -30}, {x = 73, y = 52}, {x = -81, y = 52}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})

area = createTextureInfoEx("burger0_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.2060546875, v = 0.115234375, cu = 0.041015625, cv = 0.1171875, dx = 51, dy = 13, w = 84, h = 60},
  {u = 0.6376953125, v = 0.240234375, cu = 0.04296875, cv = 0.125, dx = 53, dy = 15, w = 88, h = 64},
  {u = 0.248046875, v = 0.115234375, cu = 0.041015625, cv = 0.1171875, dx = 51, dy = 13, w = 84, h = 60},
  {u = 0.798828125, v = 0.2421875, cu = 0.0419921875, cv = 0.123046875, dx = 51, dy = 16, w = 86, h = 63},
  {u = 0.841796875, v = 0.2421875, cu = 0.0419921875, cv = 0.123046875, dx = 51, dy = 16, w = 86, h = 63},
}, 0)
addBoundInfoExNodes(area, {{x = -53, y = -16}, {x = 35, y = -16}, {x = 35, y = 49}, {x = -53, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("burger0")
addTextureInfoExNodes(area, texture, {
  {u = 0.884765625, v = 0.2421875, cu = 0.0419921875, cv = 0.123046875, dx = 51, dy = 16, w = 86, h = 63},
}, 0)
addBoundInfoExNodes(area, {{x = -51, y = -16}, {x = 35, y = -16}, {x = 35, y = 47}, {x = -51, y = 47}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("burger1_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.578125, v = 0.240234375, cu = 0.05859375, cv = 0.125, dx = 51, dy = 17, w = 120, h = 64},
  {u = 0.681640625, v = 0.2421875, cu = 0.0576171875, cv = 0.123046875, dx = 51, dy = 16, w = 118, h = 63},
  {u = 0.740234375, v = 0.2421875, cu = 0.0576171875, cv = 0.123046875, dx = 51, dy = 16, w = 118, h = 63},
  {u = 0.1904296875, v = 0.23828125, cu = 0.05859375, cv = 0.126953125, dx = 51, dy = 18, w = 120, h = 65},
  {u = 0.67041015625, v = 0.521484375, cu = 0.05859375, cv = 0.1484375, dx = 51, dy = 29, w = 120, h = 76},
}, 0)
addBoundInfoExNodes(area, {{x = -51, y = -29}, {x = 69, y = -29}, {x = 69, y = 47}, {x = -51, y = 47}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("burger1")
addTextureInfoExNodes(area, texture, {
  {u = 0.72998046875, v = 0.521484375, cu = 0.05859375, cv = 0.1484375, dx = 51, dy = 29, w = 120, h = 76},
}, 0)
addBoundInfoExNodes(area, {{x = -51, y = -29}, {x = 69, y = -29}, {x = 69, y = 47}, {x = -51, y = 47}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("burger2_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.29931640625, v = 0.521484375, cu = 0.07421875, cv = 0.1484375, dx = 83, dy = 29, w = 152, h = 76},
  {u = 0.37451171875, v = 0.521484375, cu = 0.0732421875, cv = 0.1484375, dx = 81, dy = 29, w = 150, h = 76},
  {u = 0.44873046875, v = 0.521484375, cu = 0.0732421875, cv = 0.1484375, dx = 81, dy = 29, w = 150, h = 76},
  {u = 0.52294921875, v = 0.521484375, cu = 0.0732421875, cv = 0.1484375, dx = 81, dy = 29, w = 150, h = 76},
  {u = 0.14697265625, v = 0.521484375, cu = 0.0751953125, cv = 0.1484375, dx = 85, dy = 29, w = 154, h = 76},
}, 0)
addBoundInfoExNodes(area, {{x = -85, y = -29}, {x = 69, y = -29}, {x = 69, y = 47}, {x = -85, y = 47}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("burger2")
addTextureInfoExNodes(area, texture, {
  {u = 0.22314453125, v = 0.521484375, cu = 0.0751953125, cv = 0.1484375, dx = 85, dy = 29, w = 154, h = 76},
}, 0)
addBoundInfoExNodes(area, {{x = -85, y = -29}, {x = 69, y = -29}, {x = 69, y = 47}, {x = -85, y = 47}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -9, y = -16}})

area = createTextureInfoEx("gas0_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.359375, v = 0.130859375, cu = 0.0322265625, cv = 0.1015625, dx = 57, dy = 13, w = 66, h = 52},
  {u = 0.2900390625, v = 0.123046875, cu = 0.0341796875, cv = 0.109375, dx = 59, dy = 15, w = 70, h = 56},
  {u = 0.392578125, v = 0.130859375, cu = 0.0322265625, cv = 0.1015625, dx = 57, dy = 13, w = 66, h = 52},
  {u = 0.3251953125, v = 0.125, cu = 0.033203125, cv = 0.107421875, dx = 57, dy = 16, w = 68, h = 55},
  {u = 0.0009765625, v = 0.673828125, cu = 0.0439453125, cv = 0.158203125, dx = 57, dy = 16, w = 90, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -59, y = -16}, {x = 33, y = -16}, {x = 33, y = 65}, {x = -59, y = 65}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -24, y = -16}})

area = createTextureInfoEx("gas0")
addTextureInfoExNodes(area, texture, {
  {u = 0.0458984375, v = 0.673828125, cu = 0.0439453125, cv = 0.158203125, dx = 57, dy = 16, w = 90, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -57, y = -16}, {x = 33, y = -16}, {x = 33, y = 65}, {x = -57, y = 65}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -24, y = -16}})

area = createTextureInfoEx("gas1_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.6171875, v = 0.837890625, cu = 0.0625, cv = 0.158203125, dx = 57, dy = 16, w = 128, h = 81},
  {u = 0.87109375, v = 0.837890625, cu = 0.0615234375, cv = 0.158203125, dx = 57, dy = 16, w = 126, h = 81},
  {u = 0.93359375, v = 0.837890625, cu = 0.0615234375, cv = 0.158203125, dx = 57, dy = 16, w = 126, h = 81},
  {u = 0.6806640625, v = 0.837890625, cu = 0.0625, cv = 0.158203125, dx = 57, dy = 16, w = 128, h = 81},
  {u = 0.744140625, v = 0.837890625, cu = 0.0625, cv = 0.158203125, dx = 57, dy = 16, w = 128, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -57, y = -16}, {x = 71, y = -16}, {x = 71, y = 65}, {x = -57, y = 65}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -24, y = -16}})

area = createTextureInfoEx("gas1")
addTextureInfoExNodes(area, texture, {
  {u = 0.8076171875, v = 0.837890625, cu = 0.0625, cv = 0.158203125, dx = 57, dy = 16, w = 128, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -57, y = -16}, {x = 71, y = -16}, {x = 71, y = 65}, {x = -57, y = 65}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -24, y = -16}})

area = createTextureInfoEx("gas2_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.1533203125, v = 0.837890625, cu = 0.0771484375, cv = 0.158203125, dx = 87, dy = 16, w = 158, h = 81},
  {u = 0.2314453125, v = 0.837890625, cu = 0.076171875, cv = 0.158203125, dx = 85, dy = 16, w = 156, h = 81},
  {u = 0.30859375, v = 0.837890625, cu = 0.076171875, cv = 0.158203125, dx = 85, dy = 16, w = 156, h = 81},
  {u = 0.3857421875, v = 0.837890625, cu = 0.076171875, cv = 0.158203125, dx = 85, dy = 16, w = 156, h = 81},
  {u = 0.462890625, v = 0.837890625, cu = 0.076171875, cv = 0.158203125, dx = 85, dy = 16, w = 156, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -87, y = -16}, {x = 71, y = -16}, {x = 71, y = 65}, {x = -87, y = 65}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -24, y = -16}})

area = createTextureInfoEx("gas2")
addTextureInfoExNodes(area, texture, {
  {u = 0.5400390625, v = 0.837890625, cu = 0.076171875, cv = 0.158203125, dx = 85, dy = 16, w = 156, h = 81},
}, 0)
addBoundInfoExNodes(area, {{x = -85, y = -16}, {x = 71, y = -16}, {x = 71, y = 65}, {x = -85, y = 65}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -24, y = -16}})

area = createTextureInfoEx("dogfood0_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.0439453125, v = 0.111328125, cu = 0.0400390625, cv = 0.12109375, dx = 51, dy = 13, w = 82, h = 62},
  {u = 0.10546875, v = 0.236328125, cu = 0.0419921875, cv = 0.12890625, dx = 53, dy = 15, w = 86, h = 66},
  {u = 0.0849609375, v = 0.111328125, cu = 0.0400390625, cv = 0.12109375, dx = 51, dy = 13, w = 82, h = 62},
  {u = 0.4111328125, v = 0.23828125, cu = 0.041015625, cv = 0.126953125, dx = 51, dy = 16, w = 84, h = 65},
  {u = 0.453125, v = 0.23828125, cu = 0.041015625, cv = 0.126953125, dx = 51, dy = 16, w = 84, h = 65},
}, 0)
addBoundInfoExNodes(area, {{x = -53, y = -16}, {x = 33, y = -16}, {x = 33, y = 51}, {x = -53, y = 51}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})

area = createTextureInfoEx("dogfood0")
addTextureInfoExNodes(area, texture, {
  {u = 0.4951171875, v = 0.23828125, cu = 0.041015625, cv = 0.126953125, dx = 51, dy = 16, w = 84, h = 65},
}, 0)
addBoundInfoExNodes(area, {{x = -51, y = -16}, {x = 33, y = -16}, {x = 33, y = 49}, {x = -51, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})

area = createTextureInfoEx("dogfood1_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.0009765625, v = 0.236328125, cu = 0.05859375, cv = 0.12890625, dx = 51, dy = 17, w = 120, h = 66},
  {u = 0.25, v = 0.23828125, cu = 0.0576171875, cv = 0.126953125, dx = 51, dy = 16, w = 118, h = 65},
  {u = 0.30859375, v = 0.23828125, cu = 0.0576171875, cv = 0.126953125, dx = 51, dy = 16, w = 118, h = 65},
  {u = 0.8134765625, v = 0.384765625, cu = 0.05859375, cv = 0.130859375, dx = 51, dy = 18, w = 120, h = 67},
  {u = 0.873046875, v = 0.384765625, cu = 0.05859375, cv = 0.130859375, dx = 51, dy = 18, w = 120, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -51, y = -18}, {x = 69, y = -18}, {x = 69, y = 49}, {x = -51, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})

area = createTextureInfoEx("dogfood1")
addTextureInfoExNodes(area, texture, {
  {u = 0.9326171875, v = 0.384765625, cu = 0.05859375, cv = 0.130859375, dx = 51, dy = 18, w = 120, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -51, y = -18}, {x = 69, y = -18}, {x = 69, y = 49}, {x = -51, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})

area = createTextureInfoEx("dogfood2_br")
addTextureInfoExNodes(area, texture, {
  {u = 0.51953125, v = 0.384765625, cu = 0.0732421875, cv = 0.130859375, dx = 81, dy = 18, w = 150, h = 67},
  {u = 0.59375, v = 0.384765625, cu = 0.072265625, cv = 0.130859375, dx = 79, dy = 18, w = 148, h = 67},
  {u = 0.6669921875, v = 0.384765625, cu = 0.072265625, cv = 0.130859375, dx = 79, dy = 18, w = 148, h = 67},
  {u = 0.740234375, v = 0.384765625, cu = 0.072265625, cv = 0.130859375, dx = 79, dy = 18, w = 148, h = 67},
  {u = 0.369140625, v = 0.384765625, cu = 0.07421875, cv = 0.130859375, dx = 83, dy = 18, w = 152, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -83, y = -18}, {x = 69, y = -18}, {x = 69, y = 49}, {x = -83, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})

area = createTextureInfoEx("dogfood2")
addTextureInfoExNodes(area, texture, {
  {u = 0.4443359375, v = 0.384765625, cu = 0.07421875, cv = 0.130859375, dx = 83, dy = 18, w = 152, h = 67},
}, 0)
addBoundInfoExNodes(area, {{x = -83, y = -18}, {x = 69, y = -18}, {x = 69, y = 49}, {x = -83, y = 49}})
addPointsInfoExNodes(area, {{r = 255, g = 0, b = 0, x = -10, y = -16}})
