-- The worker at a goaf: the crew member of art/crew/crew.svg crouched over the rubble, both hands
-- feeling through it in turn, the head bent to listen. The work on a goaf plays the series of the
-- rescue dog's name, "rescuedog_sit0".."rescuedog_sit7" (8 headings of 8 frames, heading h facing
-- h x 45 degrees counterclockwise from east), as the worker's other work series are laid out.
return {
  name = "worker_goaf",
  folder = "texture/units",
  width = 1024,
  padding = 2,
  sprites = {
    {
      area = "rescuedog_sit",
      svg = "../crew/crew.svg",
      anchor = {x = 32, y = 32},
      fps = 6,
      headings = 8,
      frames = 8,
      series = true,
      parts = {
        {id = "leg_l", move = {x = -3, y = 0}},
        {id = "leg_r", move = {x = -3, y = 0}},
        {id = "arm_l", move = {x = 7, y = 1}, phase = 0.5},
        {id = "arm_r", move = {x = 7, y = -1}},
        {id = "body", pivot = {x = 30, y = 32}, pulse = 0.04},
        {id = "head", move = {x = 3, y = 0}, freq = 2},
      },
      markers = {{id = "top", r = 0, g = 0, b = 255}},
      hit = "box",
    },
  },
}
