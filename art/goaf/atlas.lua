-- The rescue dog's site, seen from above at three-quarter like the bases: "goaf_br", five frames of the
-- search (the heap of a collapsed shed with its red flag, dug away as the dog works), and "goaf", the
-- searched site with the rubble cleared to the sides. The anchor is the middle of the heap.
return {
  name = "goaf",
  folder = "texture/props",
  width = 1024,
  padding = 2,
  sprites = {
    {area = "goaf_br", svg = "goaf.svg", anchor = {x = 64, y = 60}, frames = 5, hit = "box", parts = {
      {id = "shadow", to = 0.6}, {id = "ground"}, {id = "heap", to = 0.6}, {id = "dug", from = 0.4},
      {id = "heap_top", to = 0.4}, {id = "cleared", from = 0.4}, {id = "marker", to = 0.8},
    }},
    {area = "goaf", svg = "goaf.svg", anchor = {x = 64, y = 60}, frames = 1, hit = "box",
     parts = {{id = "ground"}, {id = "dug"}, {id = "cleared"}}},
  },
}
