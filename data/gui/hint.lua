-- Hint frames: the controls of the window, made when it is registered.
function FillWindow(w)
  local frame = createFrameCtrl(w, 'frame')
  setCtrlTexture(frame, 'gui_system')
  setCtrlUVFrame(frame, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(frame, {x = 0, y = 0, w = 320, h = 120}, {x = 14, y = 14})
  local l_text = createLabelCtrl(w, 'text')
  setCtrlFont(l_text, 'ArialRegular18')
  setCtrlAlign(l_text, align.Left + align.Top)
  setCtrlRect(l_text, {x = 14, y = 14, w = 292, h = 92})
  setCtrlColor(l_text, 0.96, 0.92, 0.82)
end
