-- Level editor panel: the command bar "first" and the palette "second" along the bottom edge of the
-- part of the screen every window shape shows, made when the window is registered. The command bar
-- shows several cells pressed at once (the overlay and road editing); the palette its armed cell.
function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  local panel = createFrameCtrl(w, 'panel')
  setCtrlTexture(panel, 'gui_system')
  setCtrlUVFrame(panel, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(panel, {x = 171, y = 0, w = 1024, h = 68}, {x = 14, y = 14})
  local first = createEditorToolbarCtrl(w, 'first')
  setCtrlRect(first, {x = 183, y = 10, w = 240, h = 48})
  setToolbarCtrlMultiselect(first, true)
  local second = createEditorToolbarCtrl(w, 'second')
  setCtrlRect(second, {x = 447, y = 10, w = 720, h = 48})
end
