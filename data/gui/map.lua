-- World-map interface: the controls of the window, made when it is registered.
local function button(w, name, text, x, width)
  local b = createButtonSysCtrl(w, name)
  setCtrlTexture(b, 'gui_system')
  setCtrlUVFrame(b, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(b, {x = x, y = 8, w = width, h = 56}, {x = 10, y = 10})
  setCtrlFont(b, 'ArialBold18')
  setCtrlText(b, text)
  return b
end

-- A round scroll arrow at the screen's edge, the picture in the column u of the arrows' texture; the
-- window slides it out of sight when the map can go no further that way.
local function arrow(w, name, u, x)
  local i = createImageCtrl(w, name)
  setCtrlTexture(i, 'map_arrows')
  setCtrlUVRect(i, {x = u, y = 0, w = 0.5, h = 1})
  setCtrlRect(i, {x = x, y = 352, w = 64, h = 64})
  return i
end

function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  local panel = createFrameCtrl(w, 'panel')
  setCtrlTexture(panel, 'gui_system')
  setCtrlUVFrame(panel, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(panel, {x = 0, y = 0, w = 1366, h = 72}, {x = 14, y = 14})
  -- The buttons and arrows keep to their side of the visible screen, whatever the window's shape.
  anchorCtrl(button(w, 'back', '[ToMenu]', 20, 220), align.Left)
  anchorCtrl(button(w, 'shop0', '[Shop]', 260, 220), align.Left)
  anchorCtrl(button(w, 'btOptions', '[Options]', 886, 220), align.Right)
  anchorCtrl(button(w, 'play', '[PlaySingle]', 1126, 220), align.Right)
  local l_coin = createLabelCtrl(w, 'map_coin')
  setCtrlFont(l_coin, 'ArialRegular18')
  setCtrlAlign(l_coin, align.Right + align.Middle)
  setCtrlRect(l_coin, {x = 560, y = 14, w = 140, h = 44})
  setCtrlColor(l_coin, 0.96, 0.92, 0.82)
  setCtrlText(l_coin, '[StarsLeft]')
  local l_stars = createLabelCtrl(w, 'text_total_stars')
  setCtrlFont(l_stars, 'ArialBold18')
  setCtrlAlign(l_stars, align.Left + align.Middle)
  setCtrlRect(l_stars, {x = 712, y = 14, w = 120, h = 44})
  setCtrlColor(l_stars, 1.0, 0.86, 0.4)
  anchorCtrl(arrow(w, 'left', 0, 4), align.Left)
  anchorCtrl(arrow(w, 'right', 0.5, 1298), align.Right)
  local f_hint = createFrameCtrl(w, 'hint_frame')
  setCtrlTexture(f_hint, 'gui_system')
  setCtrlUVFrame(f_hint, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(f_hint, {x = 240, y = 84, w = 500, h = 96}, {x = 14, y = 14})
  local l_hint = createLabelCtrl(w, 'hint_text')
  setCtrlFont(l_hint, 'ArialRegular18')
  setCtrlAlign(l_hint, align.Left + align.Middle)
  setCtrlRect(l_hint, {x = 258, y = 98, w = 410, h = 68})
  setCtrlColor(l_hint, 0.96, 0.92, 0.82)
  local i_icon = createImageCtrl(w, 'hint_icon')
  setCtrlTexture(i_icon, 'map_hint')
  setCtrlUVRect(i_icon, {x = 0, y = 0, w = 1, h = 1})
  setCtrlRect(i_icon, {x = 676, y = 108, w = 48, h = 48})
end
