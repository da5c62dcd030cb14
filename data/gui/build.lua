-- Build menu: the five producing buildings on a ring about the clicked build place. Each option is its
-- picture on a disc ('img_'), the ring button over it ('bt_'), the price on the button's plate ('lb_')
-- and the lock shown while the level has not granted it ('lock_'). The menu moves the options into
-- place when it is shown; here they stand in a row, keeping their offsets from the button.
local TEXT_COLOUR = {0.96, 0.92, 0.82}
local RING = {x = 0.0078125, y = 0.84765625, w = 0.2421875, h = 0.1484375}  -- ring_button, normal face
local LOCK = {x = 0.5078125, y = 0.861328125, w = 0.2265625, h = 0.134765625}
local OPTIONS = {
  {kind = 'sawmill', uv = {x = 0.7421875, y = 0.90234375, w = 0.1875, h = 0.09375}},
  {kind = 'burger', uv = {x = 0.0078125, y = 0.3046875, w = 0.1875, h = 0.09375}},
  {kind = 'house', uv = {x = 0.203125, y = 0.3046875, w = 0.1875, h = 0.09375}},
  {kind = 'derrick', uv = {x = 0.3984375, y = 0.3046875, w = 0.1875, h = 0.09375}},
  {kind = 'dogfood', uv = {x = 0.59375, y = 0.3046875, w = 0.1875, h = 0.09375}},
}

local function image(w, name, uv, rect)
  local c = createImageCtrl(w, name)
  setCtrlTexture(c, 'build_menu')
  setCtrlUVRect(c, uv)
  setCtrlRect(c, rect)
end

function FillWindow(w)
  setWndActive(w, true)  -- the menu takes the clicks on and beside its buttons
  for i, option in ipairs(OPTIONS) do
    local x, y = 300 + 100 * (i - 1), 300
    image(w, 'img_' .. option.kind, option.uv, {x = x + 7, y = y + 21, w = 48, h = 48})
    local b = createButtonSysCtrl(w, 'bt_' .. option.kind)
    setCtrlTexture(b, 'build_menu')
    setCtrlUVRect(b, RING)
    setCtrlRect(b, {x = x, y = y, w = 62, h = 76})
    local l = createLabelCtrl(w, 'lb_' .. option.kind)
    setCtrlFont(l, 'ArialBold18')
    setCtrlAlign(l, align.Center + align.Middle)
    setCtrlRect(l, {x = x + 5, y = y + 2, w = 52, h = 20})
    setCtrlColor(l, TEXT_COLOUR[1], TEXT_COLOUR[2], TEXT_COLOUR[3])
    image(w, 'lock_' .. option.kind, LOCK, {x = x + 2, y = y, w = 58, h = 69})
  end
end
