-- Pickups, bonuses and icons, seen from above. They load with the interface, whose screens and
-- message boxes show the big heaps and the icons too.
-- Resource pickups (one frame each): "food", "food_big", "wood", "wood_big", "money", "money_big", "gas",
-- "gas_big", "boneres", "boneres_big"; "boat_wood" (logs adrift, 8 frames); the fish for a boat, 8 frames each:
-- "boat_fish_idle", "boat_fish_action0" (a fish leaping), "boat_fish_action1" (a splash); "item_spark" (the glint).
-- Bonuses (8 frames, a slow pulse): "bonus_fast_people", "bonus_fast_helicopter", "bonus_fast_boat",
-- "bonus_fast_food", "bonus_fast_wood", "bonus_fast_money", "bonus_fast_offroader"; their glow layers are
-- textures of their own (art/particles/part_bonus0..2). Stickers (8 frames, the same pulse): "sticker_0".."sticker_19".
-- Icons: "icon_marauder", "icon_star", "icon_head", "icon_firefighter", "icon_medic", "icon_police", "icon_man",
-- "icon_dog", "icon_error"; "icon_repair" (frame 0 greyed, frame 1 ready); "icon_exclamation" (6 frames).
local sprites = {
  {area = "food", svg = "food.svg", anchor = {x = 24, y = 22}, hit = "box",
   parts = {{id = "shadow"}, {id = "crate"}}},
  {area = "food_big", svg = "food.svg", anchor = {x = 24, y = 22}, hit = "box",
   parts = {{id = "shadow_big"}, {id = "crate"}, {id = "crate2"}, {id = "sack"}}},
  {area = "wood", svg = "wood.svg", anchor = {x = 26, y = 24}, hit = "box",
   parts = {{id = "shadow"}, {id = "logs"}}},
  {area = "wood_big", svg = "wood.svg", anchor = {x = 28, y = 24}, hit = "box",
   parts = {{id = "shadow_big"}, {id = "logs_big"}}},
  {area = "money", svg = "money.svg", anchor = {x = 24, y = 26}, hit = "box",
   parts = {{id = "shadow"}, {id = "stack"}}},
  {area = "money_big", svg = "money.svg", anchor = {x = 24, y = 26}, hit = "box",
   parts = {{id = "shadow_big"}, {id = "bag"}, {id = "stack2"}}},
  {area = "gas", svg = "gas.svg", anchor = {x = 24, y = 24}, hit = "box",
   parts = {{id = "shadow"}, {id = "can"}}},
  {area = "gas_big", svg = "gas.svg", anchor = {x = 24, y = 24}, hit = "box",
   parts = {{id = "shadow_big"}, {id = "drums"}, {id = "can"}}},
  {area = "boneres", svg = "bone.svg", anchor = {x = 24, y = 20}, hit = "box",
   parts = {{id = "shadow"}, {id = "one"}}},
  {area = "boneres_big", svg = "bone.svg", anchor = {x = 24, y = 22}, hit = "box",
   parts = {{id = "shadow_big"}, {id = "basket"}}},
  {area = "boat_wood", svg = "boat_wood.svg", anchor = {x = 32, y = 24}, frames = 8, fps = 6, hit = "box",
   parts = {{id = "ripple", pivot = {x = 32, y = 24}, pulse = 0.05}, {id = "logs"}}},
  {area = "boat_fish_idle", svg = "boat_fish.svg", anchor = {x = 32, y = 30}, frames = 8, fps = 6, hit = "box",
   parts = {{id = "water"}, {id = "ring", pivot = {x = 32, y = 30}, pulse = 0.12}, {id = "under", move = {x = 2, y = 0}}}},
  {area = "boat_fish_action0", svg = "boat_fish.svg", anchor = {x = 32, y = 30}, frames = 8, fps = 10, hit = "box",
   parts = {{id = "water"}, {id = "under"}, {id = "leap0", to = 0.375}, {id = "leap1", from = 0.375, to = 0.625}, {id = "leap2", from = 0.625}}},
  {area = "boat_fish_action1", svg = "boat_fish.svg", anchor = {x = 32, y = 30}, frames = 8, fps = 10, hit = "box",
   parts = {{id = "water"}, {id = "under"}, {id = "splash", pivot = {x = 40, y = 28}, pulse = 0.5, freq = 0.5, phase = -0.25}}},
  {area = "item_spark", svg = "spark.svg", anchor = {x = 12, y = 12}, frames = 8, fps = 12,
   parts = {{id = "star", pivot = {x = 12, y = 12}, pulse = 0.8, spin = 90, phase = -0.25}}},
  {area = "icon_repair", svg = "icon_repair.svg", anchor = {x = 14, y = 14}, frames = 2,
   parts = {{id = "back_grey", to = 0.5}, {id = "back", from = 0.5}, {id = "tools"}}},
  {area = "icon_exclamation", svg = "icon_exclamation.svg", anchor = {x = 14, y = 14}, frames = 6, fps = 10,
   parts = {{id = "sign", pivot = {x = 14, y = 24}, pulse = 0.08}}},
}

-- The bonuses: the medallion "medal_<name>" of bonus.svg, pulsing slowly.
for _, name in ipairs({"bonus_fast_people", "bonus_fast_helicopter", "bonus_fast_boat", "bonus_fast_food", "bonus_fast_wood", "bonus_fast_money", "bonus_fast_offroader"}) do
  sprites[#sprites + 1] = {area = name, svg = "bonus.svg", anchor = {x = 20, y = 18}, frames = 8, fps = 8, hit = "box",
                           parts = {{id = "medal_" .. name, pivot = {x = 20, y = 18}, pulse = 0.05}}}
end
-- The stickers "sticker_0" to "sticker_19" for the album, lying on a level like the bonuses.
for i = 0, 19 do
  sprites[#sprites + 1] = {area = "sticker_" .. i, svg = "sticker.svg", anchor = {x = 20, y = 18}, frames = 8, fps = 8,
                           hit = "box", parts = {{id = "sticker_" .. i, pivot = {x = 20, y = 18}, pulse = 0.05}}}
end
-- The still icons, each the group of its name in icons.svg.
for _, name in ipairs({"icon_marauder", "icon_star", "icon_head", "icon_firefighter", "icon_medic", "icon_police", "icon_man", "icon_dog", "icon_error"}) do
  sprites[#sprites + 1] = {area = name, svg = "icons.svg", anchor = {x = 12, y = 12}, parts = {{id = name}}}
end

return {name = "items", folder = "texture/gui", width = 512, padding = 2, sprites = sprites}
