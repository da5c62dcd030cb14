-- Art preview: the controls of the window, made when it is registered.
function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  local i_image = createImageCtrl(w, 'image')
  setCtrlRect(i_image, {x = 183, y = 100, w = 1000, h = 600})
  local b_back = createButtonSysCtrl(w, 'back')
  setCtrlTexture(b_back, 'gui_system')
  setCtrlUVFrame(b_back, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(b_back, {x = 573, y = 20, w = 220, h = 56}, {x = 10, y = 10})
  setCtrlFont(b_back, 'ArialBold18')
  setCtrlText(b_back, '[Back]')
end
