-- Bonus content: five tabs down the left choose what the list on the paper sheet shows (the
-- strategy guide's levels, concept art, soundtrack, stickers, characters); the ticked pictures and
-- soundtracks are copied with the download button, which shows on those two tabs only.
local TEXT_COLOUR = {0.96, 0.92, 0.82}

local function frame(w, name, rect)
  local f = createFrameCtrl(w, name)
  setCtrlTexture(f, 'gui_system')
  setCtrlUVFrame(f, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(f, rect, {x = 14, y = 14})
  return f
end

local function button(w, name, text, x, y, width)
  local b = createButtonSysCtrl(w, name)
  setCtrlTexture(b, 'gui_system')
  setCtrlUVFrame(b, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(b, {x = x, y = y, w = width, h = 56}, {x = 10, y = 10})
  setCtrlFont(b, 'ArialBold18')
  setCtrlText(b, text)
end

function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  frame(w, 'panel', {x = 163, y = 64, w = 1040, h = 640})
  local title = createLabelCtrl(w, 'wnd_title')
  setCtrlFont(title, 'ArialBold18')
  setCtrlAlign(title, align.Center + align.Middle)
  setCtrlRect(title, {x = 463, y = 644, w = 640, h = 44})
  setCtrlColor(title, TEXT_COLOUR[1], TEXT_COLOUR[2], TEXT_COLOUR[3])
  local heading = createLabelCtrl(w, 'heading')
  setCtrlFont(heading, 'ArialBold18')
  setCtrlAlign(heading, align.Center + align.Middle)
  setCtrlRect(heading, {x = 193, y = 644, w = 240, h = 44})
  setCtrlColor(heading, TEXT_COLOUR[1], TEXT_COLOUR[2], TEXT_COLOUR[3])
  setCtrlText(heading, '[ExtrasTitle]')
  -- The tabs, top to bottom.
  button(w, 'btStrategyGuide', '[Guide]', 193, 572, 240)
  button(w, 'btConceptArt', '[ConceptArt]', 193, 504, 240)
  button(w, 'btMusic', '[Soundtrack]', 193, 436, 240)
  button(w, 'btStickers', '[Stickers]', 193, 368, 240)
  button(w, 'btPersonages', '[Characters]', 193, 300, 240)
  -- The download, on its own plate above Back.
  frame(w, 'download_bg', {x = 183, y = 160, w = 260, h = 96})
  button(w, 'btDownload', '[Download]', 203, 180, 220)
  button(w, 'btBack', '[Back]', 203, 88, 220)
  -- The list on its sheet, and the slider beside it.
  local sheet = createFrameCtrl(w, 'sheet')
  setCtrlTexture(sheet, 'achievements')
  setCtrlUVFrame(sheet, {x = 0.6484375, y = 0.484375, w = 0.125, h = 0.5}, {x = 0.0234375, y = 0.09375})
  setCtrlFrame(sheet, {x = 463, y = 88, w = 640, h = 552}, {x = 12, y = 12})
  local list = createListSysCtrl(w, 'list0')
  setCtrlRect(list, {x = 483, y = 100, w = 600, h = 528})
  local slider = createSliderSysCtrl(w, 'slider')
  setSliderCtrlVertical(slider, true)
  setCtrlTexture(slider, 'gui_system')
  setCtrlUVFrame(slider, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(slider, {x = 1113, y = 88, w = 40, h = 552}, {x = 14, y = 14})
  setCtrlUVRect(slider, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875})
  setCtrlRect(slider, {x = 1113, y = 88, w = 40, h = 40})
end
