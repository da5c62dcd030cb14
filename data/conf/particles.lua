-- The game's particle presets. Each call names a preset and gives the keys that differ from the
-- defaults; sizes are half the side of a particle in scene units, speeds per second, times in seconds,
-- colours {x = red, y = green, z = blue, w = alpha} from 0 to 1 at birth, half life and death.
-- The textures are built by tools/spritegen from art/particles.

local full_turn = 6.2831855

local function vec(x, y) return {x = x, y = y, z = 0} end
local function rgba(r, g, b, a) return {x = r, y = g, z = b, w = a} end

-- Fire and smoke of burning buildings, hazards and the menu scene.

addParticlesInfo("fire", {
  max = 80, texture = "part_flame", emmit = 40, radius = 12,
  time_start = 0.6, time_end = 1.1, size_start = 14, size_end = 20, size_delta = -9,
  speed_start = vec(-8, 30), speed_end = vec(8, 65), acceleration = vec(0, 25),
  alpha_only = false,
  color1 = rgba(1, 0.95, 0.65, 1), color2 = rgba(1, 0.55, 0.12, 0.85), color3 = rgba(0.55, 0.1, 0.02, 0),
})

addParticlesInfo("smoke", {
  max = 40, texture = "part_smoke", emmit = 6, radius = 6,
  time_start = 2.5, time_end = 4, size_start = 12, size_end = 16, size_delta = 10,
  speed_start = vec(-6, 22), speed_end = vec(6, 36), acceleration = vec(5, 0),
  alpha_only = false,
  color1 = rgba(0.45, 0.45, 0.45, 0.65), color2 = rgba(0.55, 0.55, 0.55, 0.45), color3 = rgba(0.7, 0.7, 0.7, 0),
  angle_start = 0, angle_end = full_turn, angle_speed_start = -0.5, angle_speed_end = 0.5,
})

addParticlesInfo("hard_smoke", {
  max = 60, texture = "part_smoke", emmit = 12, radius = 8,
  time_start = 3, time_end = 4.5, size_start = 14, size_end = 20, size_delta = 12,
  speed_start = vec(-6, 26), speed_end = vec(6, 40), acceleration = vec(6, 0),
  alpha_only = false,
  color1 = rgba(0.2, 0.2, 0.2, 0.85), color2 = rgba(0.3, 0.3, 0.3, 0.6), color3 = rgba(0.45, 0.45, 0.45, 0),
  angle_start = 0, angle_end = full_turn, angle_speed_start = -0.4, angle_speed_end = 0.4,
})

-- A building under construction; buildings widen it with "radius=32", cranes with "radius=48".
addParticlesInfo("build_smoke", {
  max = 30, texture = "part_smoke", emmit = 8, radius = 16,
  time_start = 1.2, time_end = 2, size_start = 10, size_end = 14, size_delta = 8,
  speed_start = vec(-10, 10), speed_end = vec(10, 25),
  alpha_only = false,
  color1 = rgba(0.85, 0.8, 0.7, 0.7), color2 = rgba(0.8, 0.75, 0.65, 0.45), color3 = rgba(0.75, 0.7, 0.6, 0),
})

-- The plane's touchdown: grey dust thrown up behind the wheels, settling as it spreads.
addParticlesInfo("plane_smoke", {
  max = 24, texture = "part_puffs", tile_width = 2, tile_height = 2, emmit = 20, self_destruct = true,
  radius = 12, time_start = 0.8, time_end = 1.4, size_start = 10, size_end = 16, size_delta = 12,
  speed_start = vec(-45, -5), speed_end = vec(-15, 25),
  alpha_only = false,
  color1 = rgba(0.85, 0.82, 0.76, 0.8), color2 = rgba(0.8, 0.78, 0.72, 0.5), color3 = rgba(0.75, 0.72, 0.66, 0),
})

-- The firefighter's foam: white puffs sprayed along the hose, swelling as they fall apart.
addParticlesInfo("foam", {
  max = 60, texture = "part_puffs", tile_width = 2, tile_height = 2, emmit = 36, radius = 3,
  time_start = 0.5, time_end = 0.9, size_start = 4, size_end = 6, size_delta = 9,
  speed_start = vec(12, -4), speed_end = vec(22, 4), acceleration = vec(0, -6),
  alpha_only = false,
  color1 = rgba(1, 1, 1, 0.95), color2 = rgba(0.92, 0.96, 1, 0.75), color3 = rgba(0.85, 0.92, 1, 0),
})

-- One burst of dark puffs where something blew up.
addParticlesInfo("explosion_smoke", {
  max = 16, texture = "part_puffs", tile_width = 2, tile_height = 2, emmit = 14, self_destruct = true,
  radius = 10, time_start = 1, time_end = 1.6, size_start = 16, size_end = 24, size_delta = 14,
  speed_start = vec(-40, -15), speed_end = vec(40, 50),
})

-- Fog that hides parts of a level, in three densities.

addParticlesInfo("fog_light", {
  max = 12, texture = "part_fog", emmit = 2, radius = 40,
  time_start = 5, time_end = 8, size_start = 40, size_end = 60, size_delta = 4,
  speed_start = vec(-4, -2), speed_end = vec(4, 2),
  alpha_only = false,
  color1 = rgba(1, 1, 1, 0), color2 = rgba(1, 1, 1, 0.3), color3 = rgba(1, 1, 1, 0),
})

addParticlesInfo("fog_medium", {
  max = 18, texture = "part_fog", emmit = 3, radius = 44,
  time_start = 5, time_end = 8, size_start = 44, size_end = 64, size_delta = 4,
  speed_start = vec(-4, -2), speed_end = vec(4, 2),
  alpha_only = false,
  color1 = rgba(1, 1, 1, 0), color2 = rgba(1, 1, 1, 0.45), color3 = rgba(1, 1, 1, 0),
})

addParticlesInfo("fog_high", {
  max = 26, texture = "part_fog", emmit = 5, radius = 48,
  time_start = 5, time_end = 8, size_start = 48, size_end = 70, size_delta = 4,
  speed_start = vec(-4, -2), speed_end = vec(4, 2),
  alpha_only = false,
  color1 = rgba(1, 1, 1, 0), color2 = rgba(1, 1, 1, 0.6), color3 = rgba(1, 1, 1, 0),
})

-- Water, oil and vehicles.

addParticlesInfo("oil", {
  max = 20, texture = "part_smoke", emmit = 3, radius = 20,
  time_start = 3, time_end = 5, size_start = 14, size_end = 20, size_delta = 2,
  speed_start = vec(-3, -3), speed_end = vec(3, 3),
  alpha_only = false,
  color1 = rgba(0.1, 0.08, 0.06, 0), color2 = rgba(0.12, 0.1, 0.08, 0.8), color3 = rgba(0.15, 0.12, 0.1, 0),
})

addParticlesInfo("offroad_smoke", {
  max = 24, texture = "part_smoke", emmit = 10,
  time_start = 0.8, time_end = 1.2, size_start = 5, size_end = 8, size_delta = 8,
  speed_start = vec(-5, 2), speed_end = vec(5, 10),
  alpha_only = false,
  color1 = rgba(0.6, 0.5, 0.38, 0.6), color2 = rgba(0.65, 0.56, 0.44, 0.35), color3 = rgba(0.7, 0.62, 0.5, 0),
})

addParticlesInfo("plane_smoke", {
  max = 50, texture = "part_smoke", emmit = 20,
  time_start = 1.5, time_end = 2.5, size_start = 6, size_end = 10, size_delta = 6,
  speed_start = vec(-3, -3), speed_end = vec(3, 3),
  alpha_only = false,
  color1 = rgba(1, 1, 1, 0.7), color2 = rgba(0.95, 0.95, 0.95, 0.4), color3 = rgba(0.9, 0.9, 0.9, 0),
})

-- Meteors: a burning tail with a smoke trail ("fire_tail" with "ex=smoke_tail"), smoke at the impact,
-- and the puffs of an earthquake.

addParticlesInfo("fire_tail", {
  max = 50, texture = "part_flame", emmit = 40, radius = 4,
  time_start = 0.3, time_end = 0.6, size_start = 10, size_end = 14, size_delta = -10,
  speed_start = vec(-10, -10), speed_end = vec(10, 10),
  alpha_only = false,
  color1 = rgba(1, 1, 0.8, 1), color2 = rgba(1, 0.6, 0.15, 0.9), color3 = rgba(0.6, 0.12, 0.02, 0),
})

addParticlesInfo("smoke_tail", {
  max = 60, texture = "part_puffs", tile_width = 2, tile_height = 2, emmit = 25, radius = 4,
  time_start = 0.8, time_end = 1.4, size_start = 8, size_end = 12, size_delta = 10,
  speed_start = vec(-8, 0), speed_end = vec(8, 16),
})

addParticlesInfo("meteor_smoke", {
  max = 16, texture = "part_puffs", tile_width = 2, tile_height = 2, emmit = 16, self_destruct = true,
  radius = 20, time_start = 1.5, time_end = 2.5, size_start = 20, size_end = 30, size_delta = 12,
  speed_start = vec(-30, 0), speed_end = vec(30, 40),
})

addParticlesInfo("tremble_smoke", {
  max = 16, texture = "part_smoke", emmit = 12, self_destruct = true, radius = 30,
  time_start = 1.5, time_end = 2.5, size_start = 16, size_end = 24, size_delta = 10,
  speed_start = vec(-20, 0), speed_end = vec(20, 20),
  alpha_only = false,
  color1 = rgba(0.7, 0.62, 0.5, 0.7), color2 = rgba(0.72, 0.65, 0.55, 0.45), color3 = rgba(0.75, 0.7, 0.6, 0),
})

-- The screen weather and sparkles. The screen systems draw with textures of their own ("part_rain",
-- "part_snow", "part_star", "part_shine"); the texture keys below name the same pictures.

addParticlesInfo("screen_rain", {
  max = 550, texture = "part_rain", emmit = 160, radius = 700,
  time_start = 1.2, time_end = 1.6, size_start = 1.2, size_end = 2, size_aspect = 14,
  speed_start = vec(-100, -700), speed_end = vec(-130, -820),
  angle_start = -1.72, angle_end = -1.72,
})

addParticlesInfo("screen_snow", {
  max = 550, texture = "part_snow", emmit = 45, radius = 700,
  time_start = 8, time_end = 12, size_start = 2, size_end = 5,
  speed_start = vec(-15, -40), speed_end = vec(15, -70),
})

addParticlesInfo("snow", {
  max = 120, texture = "part_snow", emmit = 15, radius = 200,
  time_start = 6, time_end = 9, size_start = 2, size_end = 4,
  speed_start = vec(-10, -30), speed_end = vec(10, -50),
})

addParticlesInfo("screen_ashes", {
  max = 200, texture = "part_snow", emmit = 8, radius = 700,
  time_start = 6, time_end = 10, size_start = 2, size_end = 4,
  speed_start = vec(20, -30), speed_end = vec(40, -50),
  alpha_only = false,
  color1 = rgba(0.55, 0.5, 0.45, 0.9), color2 = rgba(0.5, 0.45, 0.4, 0.8), color3 = rgba(0.4, 0.35, 0.3, 0),
  angle_start = 0, angle_end = full_turn, angle_speed_start = -1, angle_speed_end = 1,
})

addParticlesInfo("fly_tail", {
  max = 80, texture = "part_star", emmit = 40,
  time_start = 0.4, time_end = 0.8, size_start = 3, size_end = 6, size_delta = -4,
})

-- One burst of sparkles; AddStarSpark replaces the rate (the burst's size), the colours and the radius.
addParticlesInfo("star_spark", {
  max = 100, texture = "part_star", emmit = 20, self_destruct = true,
  time_start = 0.5, time_end = 1, size_start = 4, size_end = 8,
  speed_start = vec(-30, -30), speed_end = vec(30, 30),
  alpha_only = false,
  angle_start = 0, angle_end = full_turn, angle_speed_start = -2, angle_speed_end = 2,
})

-- Light rays turning slowly about their emitter; width and width_grow are the ray's.
addParticlesInfo("sunshine", {
  texture = "part_shine", emmit = 3,
  time_start = 3, time_end = 5, width = 12, width_grow = 6,
  angle_start = 0, angle_end = full_turn, angle_speed_start = -0.1, angle_speed_end = 0.1,
})
