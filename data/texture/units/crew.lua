-- Sprite areas of the texture "crew", built by tools/spritegen from art/crew. Edit the art and rebuild.
local texture = "crew"
local area

area = createTextureInfoEx("crew_walk_0")
addTextureInfoExNodes(area, texture, {
  {u = 0.064453125, v = 0.69140625, cu = 0.05078125, cv = 0.140625, dx = 13, dy = 18, w = 26, h = 36},
  {u = 0.81640625, v = 0.8515625, cu = 0.056640625, cv = 0.140625, dx = 13, dy = 18, w = 29, h = 36},
  {u = 0.55078125, v = 0.8515625, cu = 0.0625, cv = 0.140625, dx = 14, dy = 18, w = 32, h = 36},
  {u = 0.81640625, v = 0.8515625, cu = 0.056640625, cv = 0.140625, dx = 13, dy = 18, w = 29, h = 36},
  {u = 0.064453125, v = 0.69140625, cu = 0.05078125, cv = 0.140625, dx = 13, dy = 18, w = 26, h = 36},
  {u = 0.876953125, v = 0.8515625, cu = 0.056640625, cv = 0.140625, dx = 13, dy = 18, w = 29, h = 36},
  {u = 0.6171875, v = 0.8515625, cu = 0.0625, cv = 0.140625, dx = 14, dy = 18, w = 32, h = 36},
  {u = 0.876953125, v = 0.8515625, cu = 0.056640625, cv = 0.140625, dx = 13, dy = 18, w = 29, h = 36},
}, 12)
addBoundInfoExNodes(area, {{x = -14, y = -18}, {x = 18, y = -18}, {x = 18, y = 18}, {x = -14, y = 18}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = -1, y = 0}})

area = createTextureInfoEx("crew_walk_1")
addTextureInfoExNodes(area, texture, {
  {u = 0.603515625, v = 0.703125, cu = 0.064453125, cv = 0.12890625, dx = 17, dy = 17, w = 33, h = 33},
  {u = 0.208984375, v = 0.55859375, cu = 0.072265625, cv = 0.125, dx = 19, dy = 15, w = 37, h = 32},
  {u = 0.283203125, v = 0.69921875, cu = 0.076171875, cv = 0.1328125, dx = 20, dy = 15, w = 39, h = 34},
  {u = 0.208984375, v = 0.55859375, cu = 0.072265625, cv = 0.125, dx = 19, dy = 15, w = 37, h = 32},
  {u = 0.603515625, v = 0.703125, cu = 0.064453125, cv = 0.12890625, dx = 17, dy = 17, w = 33, h = 33},
  {u = 0.28515625, v = 0.84765625, cu = 0.0625, cv = 0.14453125, dx = 15, dy = 19, w = 32, h = 37},
  {u = 0.00390625, v = 0.83984375, cu = 0.06640625, cv = 0.15234375, dx = 15, dy = 20, w = 34, h = 39},
  {u = 0.28515625, v = 0.84765625, cu = 0.0625, cv = 0.14453125, dx = 15, dy = 19, w = 32, h = 37},
}, 12)
addBoundInfoExNodes(area, {{x = -20, y = -20}, {x = 19, y = -20}, {x = 19, y = 19}, {x = -20, y = 19}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = -0.71, y = -0.71}})

area = createTextureInfoEx("crew_walk_2")
addTextureInfoExNodes(area, texture, {
  {u = 0.15234375, v = 0.4453125, cu = 0.0703125, cv = 0.1015625, dx = 18, dy = 13, w = 36, h = 26},
  {u = 0.810546875, v = 0.5703125, cu = 0.0703125, cv = 0.11328125, dx = 18, dy = 13, w = 36, h = 29},
  {u = 0.513671875, v = 0.55859375, cu = 0.0703125, cv = 0.125, dx = 18, dy = 14, w = 36, h = 32},
  {u = 0.810546875, v = 0.5703125, cu = 0.0703125, cv = 0.11328125, dx = 18, dy = 13, w = 36, h = 29},
  {u = 0.15234375, v = 0.4453125, cu = 0.0703125, cv = 0.1015625, dx = 18, dy = 13, w = 36, h = 26},
  {u = 0.884765625, v = 0.5703125, cu = 0.0703125, cv = 0.11328125, dx = 18, dy = 13, w = 36, h = 29},
  {u = 0.587890625, v = 0.55859375, cu = 0.0703125, cv = 0.125, dx = 18, dy = 14, w = 36, h = 32},
  {u = 0.884765625, v = 0.5703125, cu = 0.0703125, cv = 0.11328125, dx = 18, dy = 13, w = 36, h = 29},
}, 12)
addBoundInfoExNodes(area, {{x = -18, y = -14}, {x = 18, y = -14}, {x = 18, y = 18}, {x = -18, y = 18}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = 0, y = -1}})

area = createTextureInfoEx("crew_walk_3")
addTextureInfoExNodes(area, texture, {
  {u = 0.671875, v = 0.703125, cu = 0.064453125, cv = 0.12890625, dx = 16, dy = 17, w = 33, h = 33},
  {u = 0.3515625, v = 0.84765625, cu = 0.0625, cv = 0.14453125, dx = 17, dy = 19, w = 32, h = 37},
  {u = 0.07421875, v = 0.83984375, cu = 0.06640625, cv = 0.15234375, dx = 19, dy = 20, w = 34, h = 39},
  {u = 0.3515625, v = 0.84765625, cu = 0.0625, cv = 0.14453125, dx = 17, dy = 19, w = 32, h = 37},
  {u = 0.671875, v = 0.703125, cu = 0.064453125, cv = 0.12890625, dx = 16, dy = 17, w = 33, h = 33},
  {u = 0.28515625, v = 0.55859375, cu = 0.072265625, cv = 0.125, dx = 18, dy = 15, w = 37, h = 32},
  {u = 0.36328125, v = 0.69921875, cu = 0.076171875, cv = 0.1328125, dx = 19, dy = 15, w = 39, h = 34},
  {u = 0.28515625, v = 0.55859375, cu = 0.072265625, cv = 0.125, dx = 18, dy = 15, w = 37, h = 32},
}, 12)
addBoundInfoExNodes(area, {{x = -19, y = -20}, {x = 20, y = -20}, {x = 20, y = 19}, {x = -19, y = 19}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = 0.71, y = -0.71}})

area = createTextureInfoEx("crew_walk_4")
addTextureInfoExNodes(area, texture, {
  {u = 0.119140625, v = 0.69140625, cu = 0.05078125, cv = 0.140625, dx = 13, dy = 18, w = 26, h = 36},
  {u = 0.9375, v = 0.8515625, cu = 0.056640625, cv = 0.140625, dx = 16, dy = 18, w = 29, h = 36},
  {u = 0.68359375, v = 0.8515625, cu = 0.0625, cv = 0.140625, dx = 18, dy = 18, w = 32, h = 36},
  {u = 0.9375, v = 0.8515625, cu = 0.056640625, cv = 0.140625, dx = 16, dy = 18, w = 29, h = 36},
  {u = 0.119140625, v = 0.69140625, cu = 0.05078125, cv = 0.140625, dx = 13, dy = 18, w = 26, h = 36},
  {u = 0.00390625, v = 0.69140625, cu = 0.056640625, cv = 0.140625, dx = 16, dy = 18, w = 29, h = 36},
  {u = 0.75, v = 0.8515625, cu = 0.0625, cv = 0.140625, dx = 18, dy = 18, w = 32, h = 36},
  {u = 0.00390625, v = 0.69140625, cu = 0.056640625, cv = 0.140625, dx = 16, dy = 18, w = 29, h = 36},
}, 12)
addBoundInfoExNodes(area, {{x = -18, y = -18}, {x = 14, y = -18}, {x = 14, y = 18}, {x = -18, y = 18}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = 1, y = 0}})

area = createTextureInfoEx("crew_walk_5")
addTextureInfoExNodes(area, texture, {
  {u = 0.740234375, v = 0.703125, cu = 0.064453125, cv = 0.12890625, dx = 16, dy = 16, w = 33, h = 33},
  {u = 0.361328125, v = 0.55859375, cu = 0.072265625, cv = 0.125, dx = 18, dy = 17, w = 37, h = 32},
  {u = 0.443359375, v = 0.69921875, cu = 0.076171875, cv = 0.1328125, dx = 19, dy = 19, w = 39, h = 34},
  {u = 0.361328125, v = 0.55859375, cu = 0.072265625, cv = 0.125, dx = 18, dy = 17, w = 37, h = 32},
  {u = 0.740234375, v = 0.703125, cu = 0.064453125, cv = 0.12890625, dx = 16, dy = 16, w = 33, h = 33},
  {u = 0.41796875, v = 0.84765625, cu = 0.0625, cv = 0.14453125, dx = 17, dy = 18, w = 32, h = 37},
  {u = 0.14453125, v = 0.83984375, cu = 0.06640625, cv = 0.15234375, dx = 19, dy = 19, w = 34, h = 39},
  {u = 0.41796875, v = 0.84765625, cu = 0.0625, cv = 0.14453125, dx = 17, dy = 18, w = 32, h = 37},
}, 12)
addBoundInfoExNodes(area, {{x = -19, y = -19}, {x = 20, y = -19}, {x = 20, y = 20}, {x = -19, y = 20}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = 0.71, y = 0.71}})

area = createTextureInfoEx("crew_walk_6")
addTextureInfoExNodes(area, texture, {
  {u = 0.2265625, v = 0.4453125, cu = 0.0703125, cv = 0.1015625, dx = 18, dy = 13, w = 36, h = 26},
  {u = 0.00390625, v = 0.43359375, cu = 0.0703125, cv = 0.11328125, dx = 18, dy = 16, w = 36, h = 29},
  {u = 0.662109375, v = 0.55859375, cu = 0.0703125, cv = 0.125, dx = 18, dy = 18, w = 36, h = 32},
  {u = 0.00390625, v = 0.43359375, cu = 0.0703125, cv = 0.11328125, dx = 18, dy = 16, w = 36, h = 29},
  {u = 0.2265625, v = 0.4453125, cu = 0.0703125, cv = 0.1015625, dx = 18, dy = 13, w = 36, h = 26},
  {u = 0.078125, v = 0.43359375, cu = 0.0703125, cv = 0.11328125, dx = 18, dy = 16, w = 36, h = 29},
  {u = 0.736328125, v = 0.55859375, cu = 0.0703125, cv = 0.125, dx = 18, dy = 18, w = 36, h = 32},
  {u = 0.078125, v = 0.43359375, cu = 0.0703125, cv = 0.11328125, dx = 18, dy = 16, w = 36, h = 29},
}, 12)
addBoundInfoExNodes(area, {{x = -18, y = -18}, {x = 18, y = -18}, {x = 18, y = 14}, {x = -18, y = 14}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = 0, y = 1}})

area = createTextureInfoEx("crew_walk_7")
addTextureInfoExNodes(area, texture, {
  {u = 0.80859375, v = 0.703125, cu = 0.064453125, cv = 0.12890625, dx = 17, dy = 16, w = 33, h = 33},
  {u = 0.484375, v = 0.84765625, cu = 0.0625, cv = 0.14453125, dx = 15, dy = 18, w = 32, h = 37},
  {u = 0.21484375, v = 0.83984375, cu = 0.06640625, cv = 0.15234375, dx = 15, dy = 19, w = 34, h = 39},
  {u = 0.484375, v = 0.84765625, cu = 0.0625, cv = 0.14453125, dx = 15, dy = 18, w = 32, h = 37},
  {u = 0.80859375, v = 0.703125, cu = 0.064453125, cv = 0.12890625, dx = 17, dy = 16, w = 33, h = 33},
  {u = 0.4375, v = 0.55859375, cu = 0.072265625, cv = 0.125, dx = 19, dy = 17, w = 37, h = 32},
  {u = 0.5234375, v = 0.69921875, cu = 0.076171875, cv = 0.1328125, dx = 20, dy = 19, w = 39, h = 34},
  {u = 0.4375, v = 0.55859375, cu = 0.072265625, cv = 0.125, dx = 19, dy = 17, w = 37, h = 32},
}, 12)
addBoundInfoExNodes(area, {{x = -20, y = -19}, {x = 19, y = -19}, {x = 19, y = 20}, {x = -20, y = 20}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = -0.71, y = 0.71}})

area = createTextureInfoEx("crew_idle_0")
addTextureInfoExNodes(area, texture, {
  {u = 0.173828125, v = 0.69140625, cu = 0.05078125, cv = 0.140625, dx = 13, dy = 18, w = 26, h = 36},
}, 0)
addBoundInfoExNodes(area, {{x = -13, y = -18}, {x = 13, y = -18}, {x = 13, y = 18}, {x = -13, y = 18}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = -1, y = 0}})

area = createTextureInfoEx("crew_idle_1")
addTextureInfoExNodes(area, texture, {
  {u = 0.876953125, v = 0.703125, cu = 0.064453125, cv = 0.12890625, dx = 17, dy = 17, w = 33, h = 33},
}, 0)
addBoundInfoExNodes(area, {{x = -17, y = -17}, {x = 16, y = -17}, {x = 16, y = 16}, {x = -17, y = 16}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = -0.71, y = -0.71}})

area = createTextureInfoEx("crew_idle_2")
addTextureInfoExNodes(area, texture, {
  {u = 0.30078125, v = 0.4453125, cu = 0.0703125, cv = 0.1015625, dx = 18, dy = 13, w = 36, h = 26},
}, 0)
addBoundInfoExNodes(area, {{x = -18, y = -13}, {x = 18, y = -13}, {x = 18, y = 13}, {x = -18, y = 13}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = 0, y = -1}})

area = createTextureInfoEx("crew_idle_3")
addTextureInfoExNodes(area, texture, {
  {u = 0.00390625, v = 0.5546875, cu = 0.064453125, cv = 0.12890625, dx = 16, dy = 17, w = 33, h = 33},
}, 0)
addBoundInfoExNodes(area, {{x = -16, y = -17}, {x = 17, y = -17}, {x = 17, y = 16}, {x = -16, y = 16}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = 0.71, y = -0.71}})

area = createTextureInfoEx("crew_idle_4")
addTextureInfoExNodes(area, texture, {
  {u = 0.228515625, v = 0.69140625, cu = 0.05078125, cv = 0.140625, dx = 13, dy = 18, w = 26, h = 36},
}, 0)
addBoundInfoExNodes(area, {{x = -13, y = -18}, {x = 13, y = -18}, {x = 13, y = 18}, {x = -13, y = 18}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = 1, y = 0}})

area = createTextureInfoEx("crew_idle_5")
addTextureInfoExNodes(area, texture, {
  {u = 0.072265625, v = 0.5546875, cu = 0.064453125, cv = 0.12890625, dx = 16, dy = 16, w = 33, h = 33},
}, 0)
addBoundInfoExNodes(area, {{x = -16, y = -16}, {x = 17, y = -16}, {x = 17, y = 17}, {x = -16, y = 17}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = 0.71, y = 0.71}})

area = createTextureInfoEx("crew_idle_6")
addTextureInfoExNodes(area, texture, {
  {u = 0.375, v = 0.4453125, cu = 0.0703125, cv = 0.1015625, dx = 18, dy = 13, w = 36, h = 26},
}, 0)
addBoundInfoExNodes(area, {{x = -18, y = -13}, {x = 18, y = -13}, {x = 18, y = 13}, {x = -18, y = 13}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = 0, y = 1}})

area = createTextureInfoEx("crew_idle_7")
addTextureInfoExNodes(area, texture, {
  {u = 0.140625, v = 0.5546875, cu = 0.064453125, cv = 0.12890625, dx = 17, dy = 16, w = 33, h = 33},
}, 0)
addBoundInfoExNodes(area, {{x = -17, y = -16}, {x = 16, y = -16}, {x = 16, y = 17}, {x = -17, y = 17}})
addPointsInfoExNodes(area, {{r = 0, g = 0, b = 255, x = -0.71, y = 0.71}})
