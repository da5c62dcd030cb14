-- Character page: the character's name as the title, the portrait and the description on the paper
-- sheet, previous and next below.
local TEXT_COLOUR = {0.96, 0.92, 0.82}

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
  local panel = createFrameCtrl(w, 'panel')
  setCtrlTexture(panel, 'gui_system')
  setCtrlUVFrame(panel, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(panel, {x = 313, y = 64, w = 740, h = 640}, {x = 14, y = 14})
  local title = createLabelCtrl(w, 'wnd_title')
  setCtrlFont(title, 'ArialBold18')
  setCtrlAlign(title, align.Center + align.Middle)
  setCtrlRect(title, {x = 333, y = 644, w = 700, h = 44})
  setCtrlColor(title, TEXT_COLOUR[1], TEXT_COLOUR[2], TEXT_COLOUR[3])
  local sheet = createFrameCtrl(w, 'sheet')
  setCtrlTexture(sheet, 'achievements')
  setCtrlUVFrame(sheet, {x = 0.6484375, y = 0.484375, w = 0.125, h = 0.5}, {x = 0.0234375, y = 0.09375})
  setCtrlFrame(sheet, {x = 343, y = 168, w = 620, h = 472}, {x = 12, y = 12})
  local list = createListSysCtrl(w, 'list0')
  setCtrlRect(list, {x = 363, y = 180, w = 580, h = 448})
  local slider = createSliderSysCtrl(w, 'slider')
  setSliderCtrlVertical(slider, true)
  setCtrlTexture(slider, 'gui_system')
  setCtrlUVFrame(slider, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(slider, {x = 973, y = 168, w = 40, h = 472}, {x = 14, y = 14})
  setCtrlUVRect(slider, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875})
  setCtrlRect(slider, {x = 973, y = 168, w = 40, h = 40})
  button(w, 'btPrev', '[Previous]', 343, 88, 200)
  button(w, 'btBack', '[Back]', 583, 88, 200)
  button(w, 'btNext', '[Next]', 823, 88, 200)
end
