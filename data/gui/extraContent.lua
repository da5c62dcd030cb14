-- Bonus content menu: the controls of the window, made when it is registered.
function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  local panel = createFrameCtrl(w, 'panel')
  setCtrlTexture(panel, 'gui_system')
  setCtrlUVFrame(panel, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(panel, {x = 896, y = 108, w = 380, h = 552}, {x = 14, y = 14})
  local l_title = createLabelCtrl(w, 'title')
  setCtrlFont(l_title, 'ArialBold18')
  setCtrlAlign(l_title, align.Center + align.Middle)
  setCtrlRect(l_title, {x = 916, y = 590, w = 340, h = 48})
  setCtrlColor(l_title, 0.96, 0.92, 0.82)
  setCtrlText(l_title, '[ExtrasTitle]')
  -- The tabs of the bonus content come with their pages; until then the screen only leads back.
  local b_back = createButtonSysCtrl(w, 'back')
  setCtrlTexture(b_back, 'gui_system')
  setCtrlUVFrame(b_back, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(b_back, {x = 976, y = 160, w = 220, h = 56}, {x = 10, y = 10})
  setCtrlFont(b_back, 'ArialBold18')
  setCtrlText(b_back, '[Back]')
end
