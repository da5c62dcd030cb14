-- Upgrade menu of a built building: 'update' raises it one level for the price on its plate, 'destroy'
-- takes it down to its build place. Each button is a ring over its picture on a disc; the menu moves
-- them beside the building when it is shown, keeping the pictures' and the price's offsets.
local TEXT_COLOUR = {0.96, 0.92, 0.82}

local function image(w, name, uv, rect)
  local c = createImageCtrl(w, name)
  setCtrlTexture(c, 'build_menu')
  setCtrlUVRect(c, uv)
  setCtrlRect(c, rect)
end

local function ring(w, name, uv, rect)
  local b = createButtonSysCtrl(w, name)
  setCtrlTexture(b, 'build_menu')
  setCtrlUVRect(b, uv)
  setCtrlRect(b, rect)
end

function FillWindow(w)
  setWndActive(w, true)  -- the menu takes the clicks on and beside its buttons
  image(w, 'img_update', {x = 0.7890625, y = 0.3046875, w = 0.1875, h = 0.09375}, {x = 607, y = 321, w = 48, h = 48})
  ring(w, 'update', {x = 0.0078125, y = 0.84765625, w = 0.2421875, h = 0.1484375}, {x = 600, y = 300, w = 62, h = 76})
  local price = createLabelCtrl(w, 'price')
  setCtrlFont(price, 'ArialBold18')
  setCtrlAlign(price, align.Center + align.Middle)
  setCtrlRect(price, {x = 605, y = 302, w = 52, h = 20})
  setCtrlColor(price, TEXT_COLOUR[1], TEXT_COLOUR[2], TEXT_COLOUR[3])
  image(w, 'img_destroy', {x = 0.0078125, y = 0.20703125, w = 0.1875, h = 0.09375}, {x = 707, y = 321, w = 48, h = 48})
  ring(w, 'destroy', {x = 0.2578125, y = 0.84765625, w = 0.2421875, h = 0.1484375}, {x = 700, y = 300, w = 62, h = 76})
end
