-- Main menu: the controls of the window, made when it is registered.
local function button(w, name, text, x, y, width)
  local b = createButtonSysCtrl(w, name)
  setCtrlTexture(b, 'gui_system')
  setCtrlUVFrame(b, {x = 0.0078125, y = 0.8046875, w = 0.5, h = 0.1875}, {x = 0.0390625, y = 0.0390625})
  setCtrlFrame(b, {x = x, y = y, w = width or 220, h = 56}, {x = 10, y = 10})
  setCtrlFont(b, 'ArialBold18')
  setCtrlText(b, text)
  return b
end

local function label(w, name, text, rect, alignment)
  local l = createLabelCtrl(w, name)
  setCtrlFont(l, 'ArialBold18')
  setCtrlAlign(l, alignment or (align.Center + align.Middle))
  setCtrlRect(l, rect)
  setCtrlColor(l, 0.96, 0.92, 0.82)
  setCtrlText(l, text)
  return l
end

local function frame(w, name, rect)
  local f = createFrameCtrl(w, name)
  setCtrlTexture(f, 'gui_system')
  setCtrlUVFrame(f, {x = 0.515625, y = 0.6171875, w = 0.375, h = 0.375}, {x = 0.0546875, y = 0.0546875})
  setCtrlFrame(f, rect, {x = 14, y = 14})
  return f
end

-- Controls that keep to one side of the visible screen, whatever the window's shape.
local function keep(side, ...)
  for _, c in ipairs({...}) do anchorCtrl(c, side) end
end

function FillWindow(w)
  setWndActive(w, true)  -- the screen takes the player's input
  local back = createImageCtrl(w, 'back')
  setCtrlRect(back, {x = 0, y = 0, w = 1366, h = 768})
  setCtrlTexture(back, 'menu_back')
  -- The screen gives the logo its sprite when shown; the dog's eyes blink over the scene.
  local logo = createImageCtrl(w, 'logo')
  setCtrlRect(logo, {x = 483, y = 640, w = 0, h = 0})
  local eyes = createImageCtrl(w, 'dog_eyes')
  setCtrlRect(eyes, {x = 200, y = 300, w = 0, h = 0})
  -- The panel keeps to the right edge, the direct mode buttons and their hint to the left.
  keep(align.Right,
    frame(w, 'panel', {x = 896, y = 72, w = 380, h = 624}),
    label(w, 'title', '[MenuTitle]', {x = 916, y = 626, w = 340, h = 48}),
    -- The mode in view between its arrows, and the play buttons for it.
    button(w, 'btLeftMode', '<', 916, 556, 56),
    button(w, 'btRightMode', '>', 1200, 556, 56),
    label(w, 'mode_normal', '[ModeSingle]', {x = 976, y = 556, w = 220, h = 56}),
    label(w, 'mode_multiclick', '[ModeMulti]', {x = 976, y = 556, w = 220, h = 56}),
    label(w, 'mode_relax', '[ModeRelax]', {x = 976, y = 556, w = 220, h = 56}),
    button(w, 'btStartPlay', '[PlaySingle]', 976, 484),
    button(w, 'btStartPlayExtra', '[PlayExtra]', 976, 412),
    label(w, 'lock', '[ExtraLocked]', {x = 976, y = 388, w = 220, h = 24}),
    button(w, 'btOptions', '[Options]', 976, 316),
    button(w, 'btExtraConent', '[Extras]', 976, 244),
    button(w, 'btAchieves', '[Achievements]', 976, 172),
    button(w, 'btExit', '[Exit]', 976, 100))
  -- Each mode started directly, without making it the one in view; with the hint over the modes,
  -- shown while the pointer rests on one.
  keep(align.Left,
    button(w, 'btStartNormal', '[ModeSingle]', 40, 196, 150),
    button(w, 'btStartMulti', '[ModeMulti]', 202, 196, 150),
    button(w, 'btStartRelax', '[ModeRelax]', 364, 196, 150),
    frame(w, 'hint_frame', {x = 40, y = 268, w = 474, h = 96}),
    label(w, 'hint_text', '', {x = 56, y = 280, w = 442, h = 72}))
  -- The player's name and the link to the players, centred side by side by the screen.
  label(w, 'lbProfile', '[ProfileLine]', {x = 40, y = 690, w = 500, h = 48}, align.Left + align.Middle)
  local link = createLinkSysCtrl(w, 'btProfile')
  setCtrlFont(link, 'ArialBold18')
  setCtrlAlign(link, align.Left + align.Middle)
  setCtrlRect(link, {x = 548, y = 690, w = 300, h = 48})
  setCtrlText(link, '[ChangeProfile]')
end
