-- Sprite areas of the texture "items", built by tools/spritegen from art/items. Edit the art and rebuild.
local texture = "items"
local area

area = createTextureInfoEx("food")
addTextureInfoExNodes(area, texture, {
  {u = 0.2578125, v = 0.1171875, cu = 0.0546875, cv = 0.0859375, dx = 12, dy = 11, w = 28, h = 22},
}, 0)
addBoundInfoExNodes(area, {{x = -12, y = -11}, {x = 16, y = -11}, {x = 16, y = 11}, {x = -12, y = 11}})

area = createTextureInfoEx("food_big")
addTextureInfoExNodes(area, texture, {
  {u = 0.32421875, v = 0.21484375, cu = 0.083984375, cv = 0.10546875, dx = 21, dy = 14, w = 43, h = 27},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -14}, {x = 22, y = -14}, {x = 22, y = 13}, {x = -21, y = 13}})

area = createTextureInfoEx("wood")
addTextureInfoExNodes(area, texture, {
  {u = 0.5078125, v = 0.12109375, cu = 0.068359375, cv = 0.08203125, dx = 16, dy = 11, w = 35, h = 21},
}, 0)
addBoundInfoExNodes(area, {{x = -16, y = -11}, {x = 19, y = -11}, {x = 19, y = 10}, {x = -16, y = 10}})

area = createTextureInfoEx("wood_big")
addTextureInfoExNodes(area, texture, {
  {u = 0.23046875, v = 0.21484375, cu = 0.08984375, cv = 0.10546875, dx = 22, dy = 14, w = 46, h = 27},
}, 0)
addBoundInfoExNodes(area, {{x = -22, y = -14}, {x = 24, y = -14}, {x = 24, y = 13}, {x = -22, y = 13}})

area = createTextureInfoEx("money")
addTextureInfoExNodes(area, texture, {
  {u = 0.63671875, v = 0.125, cu = 0.0390625, cv = 0.078125, dx = 8, dy = 8, w = 20, h = 20},
}, 0)
addBoundInfoExNodes(area, {{x = -8, y = -8}, {x = 12, y = -8}, {x = 12, y = 12}, {x = -8, y = 12}})

area = createTextureInfoEx("money_big")
addTextureInfoExNodes(area, texture, {
  {u = 0.33203125, v = 0.328125, cu = 0.087890625, cv = 0.1171875, dx = 21, dy = 13, w = 45, h = 30},
}, 0)
addBoundInfoExNodes(area, {{x = -21, y = -13}, {x = 24, y = -13}, {x = 24, y = 17}, {x = -21, y = 17}})

area = createTextureInfoEx("gas")
addTextureInfoExNodes(area, texture, {
  {u = 0.521484375, v = 0.21875, cu = 0.041015625, cv = 0.1015625, dx = 9, dy = 11, w = 21, h = 26},
}, 0)
addBoundInfoExNodes(area, {{x = -9, y = -11}, {x = 12, y = -11}, {x = 12, y = 15}, {x = -9, y = 15}})

area = createTextureInfoEx("gas_big")
addTextureInfoExNodes(area, texture, {
  {u = 0.728515625, v = 0.58203125, cu = 0.083984375, cv = 0.12109375, dx = 22, dy = 16, w = 43, h = 31},
}, 0)
addBoundInfoExNodes(area, {{x = -22, y = -16}, {x = 21, y = -16}, {x = 21, y = 15}, {x = -22, y = 15}})

area = createTextureInfoEx("boneres")
addTextureInfoExNodes(area, texture, {
  {u = 0.580078125, v = 0.125, cu = 0.052734375, cv = 0.078125, dx = 13, dy = 11, w = 27, h = 20},
}, 0)
addBoundInfoExNodes(area, {{x = -13, y = -11}, {x = 14, y = -11}, {x = 14, y = 9}, {x = -13, y = 9}})

area = createTextureInfoEx("boneres_big")
addTextureInfoExNodes(area, texture, {
  {u = 0.56640625, v = 0.22265625, cu = 0.072265625, cv = 0.09765625, dx = 17, dy = 13, w = 37, h = 25},
}, 0)
addBoundInfoExNodes(area, {{x = -17, y = -13}, {x = 20, y = -13}, {x = 20, y = 12}, {x = -17, y = 12}})

area = createTextureInfoEx("boat_wood")
addTextureInfoExNodes(area, texture, {
  {u = 0.00390625, v = 0.453125, cu = 0.11328125, cv = 0.1171875, dx = 29, dy = 15, w = 58, h = 30},
  {u = 0.81640625, v = 0.5859375, cu = 0.1171875, cv = 0.1171875, dx = 30, dy = 15, w = 60, h = 30},
  {u = 0.474609375, v = 0.71875, cu = 0.1171875, cv = 0.125, dx = 30, dy = 16, w = 60, h = 32},
  {u = 0.81640625, v = 0.5859375, cu = 0.1171875, cv = 0.1171875, dx = 30, dy = 15, w = 60, h = 30},
  {u = 0.00390625, v = 0.453125, cu = 0.11328125, cv = 0.1171875, dx = 29, dy = 15, w = 58, h = 30},
  {u = 0.00390625, v = 0.2109375, cu = 0.109375, cv = 0.109375, dx = 28, dy = 14, w = 56, h = 28},
  {u = 0.1171875, v = 0.2109375, cu = 0.109375, cv = 0.109375, dx = 28, dy = 14, w = 56, h = 28},
  {u = 0.00390625, v = 0.2109375, cu = 0.109375, cv = 0.109375, dx = 28, dy = 14, w = 56, h = 28},
}, 6)
addBoundInfoExNodes(area, {{x = -30, y = -16}, {x = 30, y = -16}, {x = 30, y = 16}, {x = -30, y = 16}})

area = createTextureInfoEx("boat_fish_idle")
addTextureInfoExNodes(area, texture, {
  {u = 0.12109375, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.23046875, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.33984375, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.23046875, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.12109375, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.44921875, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.55859375, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.44921875, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
}, 6)
addBoundInfoExNodes(area, {{x = -27, y = -15}, {x = 27, y = -15}, {x = 27, y = 15}, {x = -27, y = 15}})

area = createTextureInfoEx("boat_fish_action0")
addTextureInfoExNodes(area, texture, {
  {u = 0.66796875, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.66796875, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.66796875, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.00390625, v = 0.8515625, cu = 0.10546875, cv = 0.140625, dx = 27, dy = 15, w = 54, h = 36},
  {u = 0.00390625, v = 0.8515625, cu = 0.10546875, cv = 0.140625, dx = 27, dy = 15, w = 54, h = 36},
  {u = 0.11328125, v = 0.85546875, cu = 0.10546875, cv = 0.13671875, dx = 27, dy = 15, w = 54, h = 35},
  {u = 0.11328125, v = 0.85546875, cu = 0.10546875, cv = 0.13671875, dx = 27, dy = 15, w = 54, h = 35},
  {u = 0.11328125, v = 0.85546875, cu = 0.10546875, cv = 0.13671875, dx = 27, dy = 15, w = 54, h = 35},
}, 10)
addBoundInfoExNodes(area, {{x = -27, y = -15}, {x = 27, y = -15}, {x = 27, y = 21}, {x = -27, y = 21}})

area = createTextureInfoEx("boat_fish_action1")
addTextureInfoExNodes(area, texture, {
  {u = 0.77734375, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.88671875, v = 0.453125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.00390625, v = 0.328125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.11328125, v = 0.328125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.22265625, v = 0.328125, cu = 0.10546875, cv = 0.1171875, dx = 27, dy = 15, w = 54, h = 30},
  {u = 0.619140625, v = 0.58203125, cu = 0.10546875, cv = 0.12109375, dx = 27, dy = 15, w = 54, h = 31},
  {u = 0.365234375, v = 0.71484375, cu = 0.10546875, cv = 0.12890625, dx = 27, dy = 15, w = 54, h = 33},
  {u = 0.22265625, v = 0.859375, cu = 0.10546875, cv = 0.1328125, dx = 27, dy = 15, w = 54, h = 34},
}, 10)
addBoundInfoExNodes(area, {{x = -27, y = -15}, {x = 27, y = -15}, {x = 27, y = 19}, {x = -27, y = 19}})

area = createTextureInfoEx("item_spark")
addTextureInfoExNodes(area, texture, {
  {u = 0.875, v = 0.1875, cu = 0.0078125, cv = 0.015625, dx = 2, dy = 2, w = 4, h = 4},
  {u = 0.8359375, v = 0.171875, cu = 0.015625, cv = 0.03125, dx = 4, dy = 4, w = 8, h = 8},
  {u = 0.6796875, v = 0.140625, cu = 0.03125, cv = 0.0625, dx = 8, dy = 8, w = 16, h = 16},
  {u = 0.3671875, v = 0.1171875, cu = 0.04296875, cv = 0.0859375, dx = 11, dy = 11, w = 22, h = 22},
  {u = 0.4140625, v = 0.1171875, cu = 0.04296875, cv = 0.0859375, dx = 11, dy = 11, w = 22, h = 22},
  {u = 0.4609375, v = 0.1171875, cu = 0.04296875, cv = 0.0859375, dx = 11, dy = 11, w = 22, h = 22},
  {u = 0.71484375, v = 0.140625, cu = 0.03125, cv = 0.0625, dx = 8, dy = 8, w = 16, h = 16},
  {u = 0.85546875, v = 0.171875, cu = 0.015625, cv = 0.03125, dx = 4, dy = 4, w = 8, h = 8},
}, 12)

area = createTextureInfoEx("icon_repair")
addTextureInfoExNodes(area, texture, {
  {u = 0.412109375, v = 0.21875, cu = 0.05078125, cv = 0.1015625, dx = 13, dy = 13, w = 26, h = 26},
  {u = 0.466796875, v = 0.21875, cu = 0.05078125, cv = 0.1015625, dx = 13, dy = 13, w = 26, h = 26},
}, 0)

area = createTextureInfoEx("icon_exclamation")
addTextureInfoExNodes(area, texture, {
  {u = 0.701171875, v = 0.2265625, cu = 0.05078125, cv = 0.09375, dx = 13, dy = 11, w = 26, h = 24},
  {u = 0.642578125, v = 0.22265625, cu = 0.0546875, cv = 0.09765625, dx = 14, dy = 11, w = 28, h = 25},
  {u = 0.642578125, v = 0.22265625, cu = 0.0546875, cv = 0.09765625, dx = 14, dy = 11, w = 28, h = 25},
  {u = 0.701171875, v = 0.2265625, cu = 0.05078125, cv = 0.09375, dx = 13, dy = 11, w = 26, h = 24},
  {u = 0.31640625, v = 0.1171875, cu = 0.046875, cv = 0.0859375, dx = 12, dy = 11, w = 24, h = 22},
  {u = 0.31640625, v = 0.1171875, cu = 0.046875, cv = 0.0859375, dx = 12, dy = 11, w = 24, h = 22},
}, 10)

area = createTextureInfoEx("bonus_fast_people")
addTextureInfoExNodes(area, texture, {
  {u = 0.595703125, v = 0.71875, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.33203125, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.404296875, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.33203125, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.595703125, v = 0.71875, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.6640625, v = 0.71875, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.423828125, v = 0.328125, cu = 0.0625, cv = 0.1171875, dx = 15, dy = 15, w = 32, h = 30},
  {u = 0.6640625, v = 0.71875, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
}, 8)
addBoundInfoExNodes(area, {{x = -17, y = -17}, {x = 18, y = -17}, {x = 18, y = 17}, {x = -17, y = 17}})

area = createTextureInfoEx("bonus_fast_helicopter")
addTextureInfoExNodes(area, texture, {
  {u = 0.732421875, v = 0.71875, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.4765625, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.548828125, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.4765625, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.732421875, v = 0.71875, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.80078125, v = 0.71875, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.490234375, v = 0.328125, cu = 0.0625, cv = 0.1171875, dx = 15, dy = 15, w = 32, h = 30},
  {u = 0.80078125, v = 0.71875, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
}, 8)
addBoundInfoExNodes(area, {{x = -17, y = -17}, {x = 18, y = -17}, {x = 18, y = 17}, {x = -17, y = 17}})

area = createTextureInfoEx("bonus_fast_boat")
addTextureInfoExNodes(area, texture, {
  {u = 0.869140625, v = 0.71875, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.62109375, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.693359375, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.62109375, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.869140625, v = 0.71875, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.00390625, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.556640625, v = 0.328125, cu = 0.0625, cv = 0.1171875, dx = 15, dy = 15, w = 32, h = 30},
  {u = 0.00390625, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
}, 8)
addBoundInfoExNodes(area, {{x = -17, y = -17}, {x = 18, y = -17}, {x = 18, y = 17}, {x = -17, y = 17}})

area = createTextureInfoEx("bonus_fast_food")
addTextureInfoExNodes(area, texture, {
  {u = 0.072265625, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.765625, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.837890625, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.765625, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.072265625, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.140625, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.623046875, v = 0.328125, cu = 0.0625, cv = 0.1171875, dx = 15, dy = 15, w = 32, h = 30},
  {u = 0.140625, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
}, 8)
addBoundInfoExNodes(area, {{x = -17, y = -17}, {x = 18, y = -17}, {x = 18, y = 17}, {x = -17, y = 17}})

area = createTextureInfoEx("bonus_fast_wood")
addTextureInfoExNodes(area, texture, {
  {u = 0.208984375, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.91015625, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.00390625, v = 0.7109375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.91015625, v = 0.859375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.208984375, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.27734375, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.689453125, v = 0.328125, cu = 0.0625, cv = 0.1171875, dx = 15, dy = 15, w = 32, h = 30},
  {u = 0.27734375, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
}, 8)
addBoundInfoExNodes(area, {{x = -17, y = -17}, {x = 18, y = -17}, {x = 18, y = 17}, {x = -17, y = 17}})

area = createTextureInfoEx("bonus_fast_money")
addTextureInfoExNodes(area, texture, {
  {u = 0.345703125, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.076171875, v = 0.7109375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.1484375, v = 0.7109375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.076171875, v = 0.7109375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.345703125, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.4140625, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.755859375, v = 0.328125, cu = 0.0625, cv = 0.1171875, dx = 15, dy = 15, w = 32, h = 30},
  {u = 0.4140625, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
}, 8)
addBoundInfoExNodes(area, {{x = -17, y = -17}, {x = 18, y = -17}, {x = 18, y = 17}, {x = -17, y = 17}})

area = createTextureInfoEx("bonus_fast_offroader")
addTextureInfoExNodes(area, texture, {
  {u = 0.482421875, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.220703125, v = 0.7109375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.29296875, v = 0.7109375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.220703125, v = 0.7109375, cu = 0.068359375, cv = 0.1328125, dx = 17, dy = 17, w = 35, h = 34},
  {u = 0.482421875, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.55078125, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
  {u = 0.822265625, v = 0.328125, cu = 0.0625, cv = 0.1171875, dx = 15, dy = 15, w = 32, h = 30},
  {u = 0.55078125, v = 0.578125, cu = 0.064453125, cv = 0.125, dx = 16, dy = 16, w = 33, h = 32},
}, 8)
addBoundInfoExNodes(area, {{x = -17, y = -17}, {x = 18, y = -17}, {x = 18, y = 17}, {x = -17, y = 17}})

area = createTextureInfoEx("part_bonus0")
addTextureInfoExNodes(area, texture, {
  {u = 0.75, v = 0.140625, cu = 0.03125, cv = 0.0625, dx = 8, dy = 8, w = 16, h = 16},
}, 0)

area = createTextureInfoEx("part_bonus1")
addTextureInfoExNodes(area, texture, {
  {u = 0.8125, v = 0.1640625, cu = 0.01953125, cv = 0.0390625, dx = 5, dy = 5, w = 10, h = 10},
}, 0)

area = createTextureInfoEx("part_bonus2")
addTextureInfoExNodes(area, texture, {
  {u = 0.78515625, v = 0.15625, cu = 0.0234375, cv = 0.046875, dx = 6, dy = 6, w = 12, h = 12},
}, 0)

area = createTextureInfoEx("icon_marauder")
addTextureInfoExNodes(area, texture, {
  {u = 0.755859375, v = 0.2265625, cu = 0.046875, cv = 0.09375, dx = 12, dy = 12, w = 24, h = 24},
}, 0)

area = createTextureInfoEx("icon_star")
addTextureInfoExNodes(area, texture, {
  {u = 0.20703125, v = 0.11328125, cu = 0.046875, cv = 0.08984375, dx = 12, dy = 11, w = 24, h = 23},
}, 0)

area = createTextureInfoEx("icon_head")
addTextureInfoExNodes(area, texture, {
  {u = 0.806640625, v = 0.2265625, cu = 0.046875, cv = 0.09375, dx = 12, dy = 12, w = 24, h = 24},
}, 0)

area = createTextureInfoEx("icon_firefighter")
addTextureInfoExNodes(area, texture, {
  {u = 0.857421875, v = 0.2265625, cu = 0.046875, cv = 0.09375, dx = 12, dy = 12, w = 24, h = 24},
}, 0)

area = createTextureInfoEx("icon_medic")
addTextureInfoExNodes(area, texture, {
  {u = 0.908203125, v = 0.2265625, cu = 0.046875, cv = 0.09375, dx = 12, dy = 12, w = 24, h = 24},
}, 0)

area = createTextureInfoEx("icon_police")
addTextureInfoExNodes(area, texture, {
  {u = 0.00390625, v = 0.109375, cu = 0.046875, cv = 0.09375, dx = 12, dy = 12, w = 24, h = 24},
}, 0)

area = createTextureInfoEx("icon_man")
addTextureInfoExNodes(area, texture, {
  {u = 0.0546875, v = 0.109375, cu = 0.046875, cv = 0.09375, dx = 12, dy = 12, w = 24, h = 24},
}, 0)

area = createTextureInfoEx("icon_dog")
addTextureInfoExNodes(area, texture, {
  {u = 0.10546875, v = 0.109375, cu = 0.046875, cv = 0.09375, dx = 12, dy = 12, w = 24, h = 24},
}, 0)

area = createTextureInfoEx("icon_error")
addTextureInfoExNodes(area, texture, {
  {u = 0.15625, v = 0.109375, cu = 0.046875, cv = 0.09375, dx = 12, dy = 12, w = 24, h = 24},
}, 0)
