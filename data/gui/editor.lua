-- Level editor panel: the controls of the window, made when it is registered.
function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  local panel = createFrameCtrl(w, 'panel')
  setCtrlTexture(panel, 'gui_system')
  setCtrlUVFrame(panel, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(panel, {x = 0, y = 0, w = 260, h = 768}, {x = 14, y = 14})
  local l_title = createLabelCtrl(w, 'title')
  setCtrlFont(l_title, 'ArialBold18')
  setCtrlAlign(l_title, align.Center + align.Middle)
  setCtrlRect(l_title, {x = 10, y = 712, w = 240, h = 44})
  setCtrlColor(l_title, 0.96, 0.92, 0.82)
  setCtrlText(l_title, '[EditorTitle]')
end
