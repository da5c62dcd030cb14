-- Options: the controls of the window, made when it is registered.
local function label(w, name, text, y)
  local l = createLabelCtrl(w, name)
  setCtrlFont(l, 'ArialRegular18')
  setCtrlAlign(l, align.Left + align.Middle)
  setCtrlRect(l, {x = 403, y = y, w = 200, h = 40})
  setCtrlColor(l, 0.96, 0.92, 0.82)
  setCtrlText(l, text)
end

-- The unticked box of the check-box picture, with its hovered look to the right.
local box = {x = 0.015625, y = 0.671875, w = 0.3125, h = 0.3125}

-- A button-face track with the box as its thumb.
local function slider(w, name, y)
  local s = createSliderSysCtrl(w, name)
  setCtrlTexture(s, 'gui_system', 4)
  setCtrlTexture(s, 'gui_check', 2)
  setCtrlUVFrame(s, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(s, {x = 623, y = y + 12, w = 340, h = 16}, {x = 6, y = 6})
  setCtrlUVRect(s, box)
  setCtrlRect(s, {x = 623, y = y + 4, w = 32, h = 32})
  setSliderCtrlMinMax(s, 0, 1)
end

local function checkbox(w, name, y)
  local c = createCheckBoxSysCtrl(w, name)
  setCtrlTexture(c, 'gui_check')
  setCtrlUVRect(c, box)
  setCtrlRect(c, {x = 623, y = y + 4, w = 32, h = 32})
end

local function button(w, name, text, x)
  local b = createButtonSysCtrl(w, name)
  setCtrlTexture(b, 'gui_system')
  setCtrlUVFrame(b, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(b, {x = x, y = 188, w = 180, h = 56}, {x = 10, y = 10})
  setCtrlFont(b, 'ArialBold18')
  setCtrlText(b, text)
end

function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  local panel = createFrameCtrl(w, 'panel')
  setCtrlTexture(panel, 'gui_system')
  setCtrlUVFrame(panel, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(panel, {x = 373, y = 164, w = 620, h = 440}, {x = 14, y = 14})
  local l_title = createLabelCtrl(w, 'title')
  setCtrlFont(l_title, 'ArialBold18')
  setCtrlAlign(l_title, align.Center + align.Middle)
  setCtrlRect(l_title, {x = 393, y = 534, w = 580, h = 48})
  setCtrlColor(l_title, 0.96, 0.92, 0.82)
  setCtrlText(l_title, '[OptionsTitle]')
  label(w, 'sound_label', '[SoundVolume]', 464)
  slider(w, 'slSound', 464)
  label(w, 'music_label', '[MusicVolume]', 404)
  slider(w, 'slMusic', 404)
  label(w, 'fullscreen_label', '[FullScreen]', 344)
  checkbox(w, 'cbWindowed', 344)
  label(w, 'tips_label', '[ShowTips]', 284)
  checkbox(w, 'cbHints', 284)
  button(w, 'btCredits', '[Credits]', 403)
  button(w, 'btBack', '[Back]', 783)
end
