-- Achievement pop-up: the controls of the window, made when it is registered. The application
-- gives "image" the medal's texture and texture rectangle and "name" the achievement's name; the
-- pop-up takes no input, so the screen under it goes on; it stands below the level's top bar.
function FillWindow(w)
  local panel = createFrameCtrl(w, 'panel')
  setCtrlTexture(panel, 'gui_system')
  setCtrlUVFrame(panel, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(panel, {x = 483, y = 580, w = 400, h = 100}, {x = 14, y = 14})
  local i_image = createImageCtrl(w, 'image')
  setCtrlRect(i_image, {x = 501, y = 598, w = 64, h = 64})
  local l_title = createLabelCtrl(w, 'title')
  setCtrlFont(l_title, 'ArialRegular18')
  setCtrlAlign(l_title, align.Left + align.Middle)
  setCtrlRect(l_title, {x = 581, y = 632, w = 286, h = 30})
  setCtrlColor(l_title, 1.0, 0.82, 0.36)
  setCtrlText(l_title, '[AchievementUnlocked]')
  local l_name = createLabelCtrl(w, 'name')
  setCtrlFont(l_name, 'ArialBold18')
  setCtrlAlign(l_name, align.Left + align.Middle)
  setCtrlRect(l_name, {x = 581, y = 598, w = 286, h = 34})
  setCtrlColor(l_name, 0.96, 0.92, 0.82)
end
