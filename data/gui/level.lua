-- Level interface: the controls of the window, made when it is registered.
local TEXT_COLOUR = {0.96, 0.92, 0.82}

-- The resource stocks in kind order: the icon's UV rectangle in "items" and its size.
local STOCKS = {
  {name = 'food', uv = {x = 0.45703125, y = 0.138671875, w = 0.083984375, h = 0.052734375}, w = 43, h = 27},
  {name = 'wood', uv = {x = 0.36328125, y = 0.138671875, w = 0.08984375, h = 0.052734375}, w = 46, h = 27},
  {name = 'money', uv = {x = 0.87890625, y = 0.3828125, w = 0.087890625, h = 0.05859375}, w = 45, h = 30},
  {name = 'gas', uv = {x = 0.25, y = 0.447265625, w = 0.083984375, h = 0.060546875}, w = 43, h = 31},
  {name = 'bone', uv = {x = 0.69921875, y = 0.142578125, w = 0.072265625, h = 0.048828125}, w = 37, h = 25},
}

local function panel(w, name, rect)
  local c = createFrameCtrl(w, name)
  setCtrlTexture(c, 'gui_system')
  setCtrlUVFrame(c, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(c, rect, {x = 14, y = 14})
  return c
end

local function image(w, name, texture, uv, rect)
  local c = createImageCtrl(w, name)
  setCtrlTexture(c, texture)
  setCtrlUVRect(c, uv)
  setCtrlRect(c, rect)
  return c
end

local function label(w, name, rect)
  local c = createLabelCtrl(w, name)
  setCtrlFont(c, 'ArialRegular18')
  setCtrlAlign(c, align.Left + align.Middle)
  setCtrlRect(c, rect)
  setCtrlColor(c, TEXT_COLOUR[1], TEXT_COLOUR[2], TEXT_COLOUR[3])
  return c
end

-- Controls that keep to one side of the visible screen, whatever the window's shape: the stocks and
-- gauges to the left, the time, the tasks and the menu button to the right.
local function keep(side, ...)
  for _, c in ipairs({...}) do anchorCtrl(c, side) end
end

function FillWindow(w)
  setWndActive(w, true)
  panel(w, 'panel', {x = 0, y = 700, w = 1366, h = 68})
  -- the resource stocks: an icon and its amount each
  for i, stock in ipairs(STOCKS) do
    local x = 20 + 110 * (i - 1)
    keep(align.Left,
         image(w, 'icon_' .. stock.name, 'items', stock.uv,
               {x = x + math.floor((48 - stock.w) / 2), y = 734 - math.floor(stock.h / 2), w = stock.w, h = stock.h}),
         label(w, stock.name, {x = x + 54, y = 712, w = 52, h = 44}))
  end
  -- the time bar over its empty track, with the star it keeps
  local time_back = image(w, 'time_back', 'level_signs', {x = 0.578125, y = 0.3515625, w = 0.328125, h = 0.0625},
                          {x = 958, y = 726, w = 220, h = 16})
  local time = createProgressBarSysCtrl(w, 'time')
  setCtrlTexture(time, 'level_signs')
  setCtrlUVRect(time, {x = 0.015625, y = 0.0703125, w = 0.328125, h = 0.0625})
  setCtrlRect(time, {x = 958, y = 726, w = 220, h = 16})
  keep(align.Right, time_back, time,
       image(w, 'time_spin', 'items', {x = 0.30859375, y = 0.083984375, w = 0.046875, h = 0.044921875},
             {x = 926, y = 722, w = 24, h = 23}))
  -- the level's name over its task lines, then the lines: the task's text, its open mark and its done mark
  keep(align.Right, panel(w, 'task_panel', {x = 906, y = 526, w = 450, h = 170}))
  local name = createLabelCtrl(w, 'level_name')
  keep(align.Right, name)
  setCtrlFont(name, 'ArialBold18')
  setCtrlAlign(name, align.Center + align.Middle)
  setCtrlRect(name, {x = 922, y = 654, w = 418, h = 32})
  setCtrlColor(name, 1.0, 0.88, 0.63)
  for i = 0, 2 do
    local y = 616 - 38 * i
    keep(align.Right,
         image(w, 'task' .. i .. '_more', 'items', {x = 0.833984375, y = 0.14453125, w = 0.05078125, h = 0.046875},
               {x = 922, y = y + 1, w = 26, h = 24}),
         image(w, 'task' .. i .. '_done', 'level_signs', {x = 0.015625, y = 0.7109375, w = 0.171875, h = 0.2734375},
               {x = 924, y = y - 5, w = 22, h = 35}),
         label(w, 'task' .. i .. '_label', {x = 958, y = y - 4, w = 388, h = 34}))
  end
  -- the gauges of the running timed bonuses, under the stocks; hidden until a bonus starts
  for i = 0, 2 do
    local gauge = createBonusCtrl(w, 'bonus' .. i)
    setCtrlRect(gauge, {x = 20 + 70 * i, y = 630, w = 60, h = 60})
    keep(align.Left, gauge)
  end
  local menu = createButtonSysCtrl(w, 'menu')
  setCtrlTexture(menu, 'gui_system')
  setCtrlUVFrame(menu, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(menu, {x = 1196, y = 706, w = 150, h = 56}, {x = 10, y = 10})
  setCtrlFont(menu, 'ArialBold18')
  setCtrlText(menu, '[ToMenu]')
  keep(align.Right, menu)
end
