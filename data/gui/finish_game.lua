-- Results of the last level: the controls of the window, made when it is registered.
local TEXT_COLOUR = {0.96, 0.92, 0.82}
local STAR_UV = {x = 0.30859375, y = 0.083984375, w = 0.046875, h = 0.044921875}

local function text(c, font, align_bits, rect)
  setCtrlFont(c, font)
  setCtrlAlign(c, align_bits)
  setCtrlRect(c, rect)
  setCtrlColor(c, TEXT_COLOUR[1], TEXT_COLOUR[2], TEXT_COLOUR[3])
end

function FillWindow(w)
  setWndActive(w, true)
  local panel = createFrameCtrl(w, 'panel')
  setCtrlTexture(panel, 'gui_system')
  setCtrlUVFrame(panel, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(panel, {x = 373, y = 154, w = 620, h = 460}, {x = 14, y = 14})
  local title = createLabelCtrl(w, 'title')
  text(title, 'ArialBold18', align.Center + align.Middle, {x = 393, y = 556, w = 580, h = 44})
  setCtrlText(title, '[FinishGameTitle]')
  -- the three star slots, and the place of the map star the stars go to
  for i = 0, 2 do
    local star = createImageCtrl(w, 'star' .. i)
    setCtrlTexture(star, 'items')
    setCtrlUVRect(star, STAR_UV)
    setCtrlRect(star, {x = 571 + 80 * i, y = 474, w = 64, h = 62})
  end
  local map_star = createImageCtrl(w, 'map_star')
  setCtrlRect(map_star, {x = 1290, y = 690, w = 48, h = 48})
  -- the figures: captions on the left, the values counting up on the right
  text(createTextBoxSysCtrl(w, 'vars'), 'ArialRegular18', align.Left + align.Top, {x = 433, y = 320, w = 300, h = 126})
  text(createTextBoxSysCtrl(w, 'vals'), 'ArialRegular18', align.Right + align.Top, {x = 733, y = 320, w = 200, h = 126})
  text(createLabelCtrl(w, 'score'), 'ArialBold18', align.Center + align.Middle, {x = 403, y = 256, w = 560, h = 50})
  local close = createButtonSysCtrl(w, 'close')
  setCtrlTexture(close, 'gui_system')
  setCtrlUVFrame(close, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(close, {x = 583, y = 178, w = 200, h = 56}, {x = 10, y = 10})
  setCtrlFont(close, 'ArialBold18')
  setCtrlText(close, '[Close]')
end
