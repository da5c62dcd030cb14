-- Sprite areas of the texture "loading_progress", built by tools/spritegen from art/loading_progress. Edit the art and rebuild.
local texture = "loading_progress"
local area

area = createTextureInfoEx("loading_progress")
addTextureInfoExNodes(area, texture, {
  {u = 0.015625, v = 0.015625, cu = 0.96875, cv = 0.96875, dx = 0, dy = 124, w = 124, h = 124},
}, 0)
