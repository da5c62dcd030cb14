-- Dialogue: a portrait and a speech frame with its text on each side; the frames and texts show
-- only while their side speaks.
function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  local f_left = createFaceCtrl(w, 'left_face')
  setCtrlRect(f_left, {x = 10, y = 0, w = 340, h = 420})
  local f_right = createFaceCtrl(w, 'right_face')
  setCtrlRect(f_right, {x = 1016, y = 0, w = 340, h = 420})
  for _, side in ipairs({{name = 'left', x = 330}, {name = 'right', x = 336}}) do
    local frame = createFrameCtrl(w, side.name .. '_frame')
    setCtrlTexture(frame, 'gui_system')
    setCtrlUVFrame(frame, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
    setCtrlFrame(frame, {x = side.x, y = 110, w = 700, h = 170}, {x = 14, y = 14})
    showCtrl(frame, false)
    local text = createLabelCtrl(w, side.name .. '_text')
    setCtrlFont(text, 'ArialRegular18')
    setCtrlAlign(text, align.Left + align.Top)
    setCtrlRect(text, {x = side.x + 30, y = 130, w = 640, h = 130})
    setCtrlColor(text, 0.96, 0.92, 0.82)
    showCtrl(text, false)
  end
end
