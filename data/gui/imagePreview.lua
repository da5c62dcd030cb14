-- Art preview: one concept-art picture at full size on a frame, shown from its top, and Back.
local function frame(w, name, rect)
  local f = createFrameCtrl(w, name)
  setCtrlTexture(f, 'gui_system')
  setCtrlUVFrame(f, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(f, rect, {x = 14, y = 14})
end

function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  frame(w, 'panel', {x = 183, y = 24, w = 1000, h = 700})
  local list = createListSysCtrl(w, 'list0')
  setCtrlRect(list, {x = 203, y = 164, w = 960, h = 540})
  local back = createButtonSysCtrl(w, 'btBack')
  setCtrlTexture(back, 'gui_system')
  setCtrlUVFrame(back, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(back, {x = 583, y = 64, w = 200, h = 56}, {x = 10, y = 10})
  setCtrlFont(back, 'ArialBold18')
  setCtrlText(back, '[Back]')
end
