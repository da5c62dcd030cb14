-- Tutorial frame: the controls of the window, made when it is registered.
function FillWindow(w)
  local frame = createFrameCtrl(w, 'frame')
  setCtrlTexture(frame, 'gui_system')
  setCtrlUVFrame(frame, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(frame, {x = 0, y = 0, w = 360, h = 140}, {x = 14, y = 14})
  -- the hint, broken into lines to the frame's width
  local l_text = createTextBoxSysCtrl(w, 'text')
  setCtrlFont(l_text, 'ArialRegular18')
  setCtrlAlign(l_text, align.Left + align.Top)
  setCtrlRect(l_text, {x = 16, y = 16, w = 328, h = 108})
  setCtrlColor(l_text, 0.96, 0.92, 0.82)
end
