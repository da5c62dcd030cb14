-- What the loading screen loads before the game starts, one file per step.
local data = getDataPath()
loadTextures(data .. "/texture/menu", false)
loadTextures(data .. "/texture/units", true)
loadTextures(data .. "/texture/props", true)
