-- Sprite areas of the texture "extras_lvlicons", built by tools/extrasart from the level files. Run "extrasart levels" again when a level changes or is added.
local texture = "extras_lvlicons"
local area

area = createTextureInfoEx("lvlicon600")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.904296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon601")
addTextureInfoExNodes(area, texture, {
  {u = 0.13671875, v = 0.904296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon602")
addTextureInfoExNodes(area, texture, {
  {u = 0.271484375, v = 0.904296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon603")
addTextureInfoExNodes(area, texture, {
  {u = 0.40625, v = 0.904296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon604")
addTextureInfoExNodes(area, texture, {
  {u = 0.541015625, v = 0.904296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon605")
addTextureInfoExNodes(area, texture, {
  {u = 0.67578125, v = 0.904296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon606")
addTextureInfoExNodes(area, texture, {
  {u = 0.810546875, v = 0.904296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon607")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.80859375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon608")
addTextureInfoExNodes(area, texture, {
  {u = 0.13671875, v = 0.80859375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon609")
addTextureInfoExNodes(area, texture, {
  {u = 0.271484375, v = 0.80859375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon610")
addTextureInfoExNodes(area, texture, {
  {u = 0.40625, v = 0.80859375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon611")
addTextureInfoExNodes(area, texture, {
  {u = 0.541015625, v = 0.80859375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon612")
addTextureInfoExNodes(area, texture, {
  {u = 0.67578125, v = 0.80859375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon613")
addTextureInfoExNodes(area, texture, {
  {u = 0.810546875, v = 0.80859375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon614")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.712890625, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon615")
addTextureInfoExNodes(area, texture, {
  {u = 0.13671875, v = 0.712890625, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon616")
addTextureInfoExNodes(area, texture, {
  {u = 0.271484375, v = 0.712890625, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon617")
addTextureInfoExNodes(area, texture, {
  {u = 0.40625, v = 0.712890625, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon618")
addTextureInfoExNodes(area, texture, {
  {u = 0.541015625, v = 0.712890625, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon619")
addTextureInfoExNodes(area, texture, {
  {u = 0.67578125, v = 0.712890625, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon620")
addTextureInfoExNodes(area, texture, {
  {u = 0.810546875, v = 0.712890625, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon621")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.6171875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon622")
addTextureInfoExNodes(area, texture, {
  {u = 0.13671875, v = 0.6171875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon623")
addTextureInfoExNodes(area, texture, {
  {u = 0.271484375, v = 0.6171875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon624")
addTextureInfoExNodes(area, texture, {
  {u = 0.40625, v = 0.6171875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon625")
addTextureInfoExNodes(area, texture, {
  {u = 0.541015625, v = 0.6171875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon626")
addTextureInfoExNodes(area, texture, {
  {u = 0.67578125, v = 0.6171875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon627")
addTextureInfoExNodes(area, texture, {
  {u = 0.810546875, v = 0.6171875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon628")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.521484375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon629")
addTextureInfoExNodes(area, texture, {
  {u = 0.13671875, v = 0.521484375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon630")
addTextureInfoExNodes(area, texture, {
  {u = 0.271484375, v = 0.521484375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon631")
addTextureInfoExNodes(area, texture, {
  {u = 0.40625, v = 0.521484375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon632")
addTextureInfoExNodes(area, texture, {
  {u = 0.541015625, v = 0.521484375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon633")
addTextureInfoExNodes(area, texture, {
  {u = 0.67578125, v = 0.521484375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon634")
addTextureInfoExNodes(area, texture, {
  {u = 0.810546875, v = 0.521484375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon635")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.42578125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon636")
addTextureInfoExNodes(area, texture, {
  {u = 0.13671875, v = 0.42578125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon637")
addTextureInfoExNodes(area, texture, {
  {u = 0.271484375, v = 0.42578125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon638")
addTextureInfoExNodes(area, texture, {
  {u = 0.40625, v = 0.42578125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon639")
addTextureInfoExNodes(area, texture, {
  {u = 0.541015625, v = 0.42578125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon640")
addTextureInfoExNodes(area, texture, {
  {u = 0.67578125, v = 0.42578125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon641")
addTextureInfoExNodes(area, texture, {
  {u = 0.810546875, v = 0.42578125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon642")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.330078125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon643")
addTextureInfoExNodes(area, texture, {
  {u = 0.13671875, v = 0.330078125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon644")
addTextureInfoExNodes(area, texture, {
  {u = 0.271484375, v = 0.330078125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon645")
addTextureInfoExNodes(area, texture, {
  {u = 0.40625, v = 0.330078125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon646")
addTextureInfoExNodes(area, texture, {
  {u = 0.541015625, v = 0.330078125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon647")
addTextureInfoExNodes(area, texture, {
  {u = 0.67578125, v = 0.330078125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon648")
addTextureInfoExNodes(area, texture, {
  {u = 0.810546875, v = 0.330078125, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon649")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.234375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon650")
addTextureInfoExNodes(area, texture, {
  {u = 0.13671875, v = 0.234375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon651")
addTextureInfoExNodes(area, texture, {
  {u = 0.271484375, v = 0.234375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon652")
addTextureInfoExNodes(area, texture, {
  {u = 0.40625, v = 0.234375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon653")
addTextureInfoExNodes(area, texture, {
  {u = 0.541015625, v = 0.234375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon654")
addTextureInfoExNodes(area, texture, {
  {u = 0.67578125, v = 0.234375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon655")
addTextureInfoExNodes(area, texture, {
  {u = 0.810546875, v = 0.234375, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon656")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.138671875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon657")
addTextureInfoExNodes(area, texture, {
  {u = 0.13671875, v = 0.138671875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon658")
addTextureInfoExNodes(area, texture, {
  {u = 0.271484375, v = 0.138671875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon659")
addTextureInfoExNodes(area, texture, {
  {u = 0.40625, v = 0.138671875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon660")
addTextureInfoExNodes(area, texture, {
  {u = 0.541015625, v = 0.138671875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon661")
addTextureInfoExNodes(area, texture, {
  {u = 0.67578125, v = 0.138671875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon662")
addTextureInfoExNodes(area, texture, {
  {u = 0.810546875, v = 0.138671875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon663")
addTextureInfoExNodes(area, texture, {
  {u = 0.001953125, v = 0.04296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon664")
addTextureInfoExNodes(area, texture, {
  {u = 0.13671875, v = 0.04296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon665")
addTextureInfoExNodes(area, texture, {
  {u = 0.271484375, v = 0.04296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon666")
addTextureInfoExNodes(area, texture, {
  {u = 0.40625, v = 0.04296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon667")
addTextureInfoExNodes(area, texture, {
  {u = 0.541015625, v = 0.04296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon668")
addTextureInfoExNodes(area, texture, {
  {u = 0.67578125, v = 0.04296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)

area = createTextureInfoEx("lvlicon669")
addTextureInfoExNodes(area, texture, {
  {u = 0.810546875, v = 0.04296875, cu = 0.1328125, cv = 0.09375, dx = 68, dy = 48, w = 136, h = 96},
}, 0)
