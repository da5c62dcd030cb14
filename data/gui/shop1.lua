-- Shop page 2: the controls of the window, made when it is registered. Item i is bought
-- with the stars of its price label, which the shop reads back.
local function frame(w, name, rect)
  local f = createFrameCtrl(w, name)
  setCtrlTexture(f, 'gui_system')
  setCtrlUVFrame(f, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(f, rect, {x = 14, y = 14})
end

local function label(w, name, text, rect, a)
  local l = createLabelCtrl(w, name)
  setCtrlFont(l, 'ArialRegular18')
  setCtrlAlign(l, a + align.Middle)
  setCtrlRect(l, rect)
  setCtrlColor(l, 0.96, 0.92, 0.82)
  setCtrlText(l, text)
end

local function button(w, name, text, x, y, width)
  local b = createButtonSysCtrl(w, name)
  setCtrlTexture(b, 'gui_system')
  setCtrlUVFrame(b, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(b, {x = x, y = y, w = width, h = 56}, {x = 10, y = 10})
  setCtrlFont(b, 'ArialBold18')
  setCtrlText(b, text)
end

local function item(w, i, price, y)
  label(w, 'name' .. i, '[ShopItem' .. i .. ']', {x = 343, y = y, w = 360, h = 56}, align.Left)
  label(w, 'price_stars' .. i, tostring(price), {x = 713, y = y, w = 60, h = 56}, align.Right)
  button(w, 'btBuyItem' .. i, '[Buy]', 803, y, 200)
  label(w, 'purchased_ico' .. i, '[Bought]', {x = 803, y = y, w = 200, h = 56}, align.Center)
  frame(w, 'hint_frame' .. i, {x = 333, y = y - 2, w = 460, h = 60})
  label(w, 'hint_text' .. i, '[ShopNeedStars]', {x = 351, y = y, w = 424, h = 56}, align.Left)
end

function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  frame(w, 'panel', {x = 303, y = 124, w = 760, h = 520})
  label(w, 'title', '[ShopTitle]', {x = 323, y = 590, w = 720, h = 40}, align.Center)
  button(w, 'btTab0', '[ShopWorkers]', 343, 510, 216)
  button(w, 'btTab1', '[ShopDangers]', 575, 510, 216)
  button(w, 'btTab2', '[ShopCrews]', 807, 510, 216)
  item(w, 3, 9, 450)
  item(w, 4, 15, 354)
  item(w, 5, 24, 258)
  label(w, 'stars', '[StarsLeft]', {x = 343, y = 148, w = 100, h = 56}, align.Left)
  label(w, 'text_total_stars', '0', {x = 447, y = 148, w = 100, h = 56}, align.Left)
  button(w, 'btOptions', '[Options]', 603, 148, 200)
  button(w, 'btResume', '[Back]', 823, 148, 200)
end
