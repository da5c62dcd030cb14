-- Editor layer freeze and hide toggles: a row of two check boxes for each of the ten layers, buttons
-- that clear or tick a whole column, and the close button, made when the window is registered.
local box = {x = 0.015625, y = 0.671875, w = 0.3125, h = 0.3125}  -- the unticked box of the check-box picture

local function label(w, name, text, x, y, width, align_flags)
  local l = createLabelCtrl(w, name)
  setCtrlFont(l, 'ArialRegular18')
  setCtrlAlign(l, align_flags)
  setCtrlRect(l, {x = x, y = y, w = width, h = 32})
  setCtrlColor(l, 0.96, 0.92, 0.82)
  setCtrlText(l, text)
end

local function checkbox(w, name, x, y)
  local c = createCheckBoxSysCtrl(w, name)
  setCtrlTexture(c, 'gui_check')
  setCtrlUVRect(c, box)
  setCtrlRect(c, {x = x, y = y, w = 32, h = 32})
end

local function button(w, name, text, x, y, width, height)
  local b = createButtonSysCtrl(w, name)
  setCtrlTexture(b, 'gui_system')
  setCtrlUVFrame(b, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(b, {x = x, y = y, w = width, h = height}, {x = 10, y = 10})
  setCtrlFont(b, 'ArialBold18')
  setCtrlText(b, text)
end

function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  local panel = createFrameCtrl(w, 'panel')
  setCtrlTexture(panel, 'gui_system')
  setCtrlUVFrame(panel, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(panel, {x = 473, y = 84, w = 420, h = 600}, {x = 14, y = 14})
  local l_title = createLabelCtrl(w, 'title')
  setCtrlFont(l_title, 'ArialBold18')
  setCtrlAlign(l_title, align.Center + align.Middle)
  setCtrlRect(l_title, {x = 493, y = 626, w = 380, h = 44})
  setCtrlColor(l_title, 0.96, 0.92, 0.82)
  setCtrlText(l_title, '[FreezeTitle]')
  label(w, 'layer_head', '[LayerRow]', 503, 592, 110, align.Left + align.Middle)
  label(w, 'freeze_head', '[FreezeColumn]', 613, 592, 112, align.Center + align.Middle)
  label(w, 'hide_head', '[HideColumn]', 733, 592, 112, align.Center + align.Middle)
  for i = 0, 9 do
    local y = 552 - 38 * i
    label(w, 'layer' .. i, tostring(i), 523, y, 90, align.Left + align.Middle)
    checkbox(w, 'freeze' .. i, 653, y)
    checkbox(w, 'hide' .. i, 773, y)
  end
  button(w, 'freeze-', '-', 613, 160, 54, 40)
  button(w, 'freeze+', '+', 671, 160, 54, 40)
  button(w, 'hide-', '-', 733, 160, 54, 40)
  button(w, 'hide+', '+', 791, 160, 54, 40)
  button(w, 'close', '[Close]', 583, 100, 200, 52)
end
