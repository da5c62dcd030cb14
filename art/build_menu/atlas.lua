-- The build menus' ring buttons, loaded with the interface (the menus pop up over the level):
-- "ring_button": the ring with its price plate, "ring_plain": the ring over its shadow, each in four states top to
-- bottom (normal, pressed, hovered, disabled); "option_<name>": the picture of an option on the disc that
-- fills the ring (the five producing buildings, "update" and "destroy"); "option_lock": an option the
-- level has not granted, covering the disc and the plate.
local sprites = {
  {area = "ring_button", svg = "ring.svg", anchor = {x = 0, y = 0}},
  {area = "ring_plain", svg = "ring_plain.svg", anchor = {x = 0, y = 0}},
  {area = "option_lock", svg = "lock.svg", anchor = {x = 0, y = 0}},
}
for _, name in ipairs({"sawmill", "burger", "house", "derrick", "dogfood", "update", "destroy"}) do
  sprites[#sprites + 1] = {area = "option_" .. name, svg = "options.svg", anchor = {x = 0, y = 0}, parts = {{id = name}}}
end

return {name = "build_menu", folder = "texture/gui", width = 256, padding = 2, sprites = sprites}
