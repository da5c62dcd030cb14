-- The strength of the shop's items, run after the start-up. A bought item raises one coefficient of
-- the rules (bonus_item_coeff0 to 8); the three items of a page all bought give their three kinds the
-- page's coefficient instead (bonus_group_coeff0 to 2). A coefficient multiplies a speed or a work
-- rate, and stretches a danger's time.
--   page 0, the workers: 0 walking, 1 building and gathering, 2 clearing barriers
--   page 1, the dangers: 3 a bonfire's cooling, 4 the spread of fire, 5 a cure's timer
--   page 2, the rescue crews: 6 the vehicles, 7 firefighters, medics and police walking, 8 the rescue dog's search
for k = 0, 8 do
  _G["bonus_item_coeff" .. k] = 1.2
end
for g = 0, 2 do
  _G["bonus_group_coeff" .. g] = 1.3
end
shopItemsChanged = false
