-- Achievement pop-up: the controls of the window, made when it is registered.
function FillWindow(w)
  local panel = createFrameCtrl(w, 'panel')
  setCtrlTexture(panel, 'gui_system')
  setCtrlUVFrame(panel, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(panel, {x = 483, y = 640, w = 400, h = 110}, {x = 14, y = 14})
  local i_icon = createImageCtrl(w, 'icon')
  setCtrlRect(i_icon, {x = 499, y = 656, w = 78, h = 78})
  local l_name = createLabelCtrl(w, 'name')
  setCtrlFont(l_name, 'ArialBold18')
  setCtrlAlign(l_name, align.Left + align.Middle)
  setCtrlRect(l_name, {x = 590, y = 656, w = 280, h = 78})
  setCtrlColor(l_name, 0.96, 0.92, 0.82)
end
