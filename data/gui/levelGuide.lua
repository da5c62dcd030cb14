-- Strategy guide page of one level: the picture, the starting resources and the description on the
-- paper sheet; beside it the player's stars and best time and the time the level allows; previous
-- and next below (hidden when the page is opened from the level's pause menu).
local TEXT_COLOUR = {0.96, 0.92, 0.82}
-- the star of "finish_star" in the level interface's atlas
local STAR_UV = {x = 0.0078125, y = 0.4375, w = 0.2734375, h = 0.546875}

local function button(w, name, text, x, y, width)
  local b = createButtonSysCtrl(w, name)
  setCtrlTexture(b, 'gui_system')
  setCtrlUVFrame(b, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(b, {x = x, y = y, w = width, h = 56}, {x = 10, y = 10})
  setCtrlFont(b, 'ArialBold18')
  setCtrlText(b, text)
end

local function label(w, name, font, rect)
  local l = createLabelCtrl(w, name)
  setCtrlFont(l, font)
  setCtrlAlign(l, align.Center + align.Middle)
  setCtrlRect(l, rect)
  setCtrlColor(l, TEXT_COLOUR[1], TEXT_COLOUR[2], TEXT_COLOUR[3])
  return l
end

function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  local panel = createFrameCtrl(w, 'panel')
  setCtrlTexture(panel, 'gui_system')
  setCtrlUVFrame(panel, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(panel, {x = 223, y = 64, w = 920, h = 640}, {x = 14, y = 14})
  label(w, 'wnd_title', 'ArialBold18', {x = 243, y = 644, w = 880, h = 44})
  local sheet = createFrameCtrl(w, 'sheet')
  setCtrlTexture(sheet, 'achievements')
  setCtrlUVFrame(sheet, {x = 0.6484375, y = 0.484375, w = 0.125, h = 0.5}, {x = 0.0234375, y = 0.09375})
  setCtrlFrame(sheet, {x = 253, y = 168, w = 540, h = 472}, {x = 12, y = 12})
  local list = createListSysCtrl(w, 'list0')
  setCtrlRect(list, {x = 273, y = 180, w = 500, h = 448})
  local slider = createSliderSysCtrl(w, 'slider')
  setSliderCtrlVertical(slider, true)
  setCtrlTexture(slider, 'gui_system')
  setCtrlUVFrame(slider, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(slider, {x = 803, y = 168, w = 40, h = 472}, {x = 14, y = 14})
  setCtrlUVRect(slider, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875})
  setCtrlRect(slider, {x = 803, y = 168, w = 40, h = 40})
  -- The player's result and the time allowed.
  setCtrlText(label(w, 'result_title', 'ArialBold18', {x = 863, y = 580, w = 250, h = 40}), '[GuideYourBest]')
  for i = 0, 2 do
    local star = createImageCtrl(w, 'star' .. i)
    setCtrlTexture(star, 'level_gui')
    setCtrlUVRect(star, STAR_UV)
    setCtrlRect(star, {x = 884 + 72 * i, y = 508, w = 64, h = 64})
  end
  label(w, 'time', 'ArialRegular18', {x = 863, y = 456, w = 250, h = 40})
  label(w, 'needtime', 'ArialRegular18', {x = 863, y = 380, w = 250, h = 40})
  button(w, 'btPrev', '[Previous]', 253, 88, 200)
  button(w, 'btBack', '[Back]', 583, 88, 200)
  button(w, 'btNext', '[Next]', 913, 88, 200)
end
