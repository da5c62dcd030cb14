-- What the loading screen loads before the game starts, as many files a frame as fit in its budget.
local data = getDataPath()
loadTextures(data .. "/texture/gui", false)
loadTextures(data .. "/texture/menu", false)
loadTextures(data .. "/texture/map", false)
-- The map's painting is its largest picture and the map scene asks for it: it is read when the map
-- is shown, so that the start-up does not wait for it.
loadTextures(data .. "/texture/map_back", true)
loadTextures(data .. "/texture/units", true)
loadTextures(data .. "/texture/props", true)
-- The bonus content's pictures and the levels' icons and pictures: read when a scene asks for them.
loadTextures(data .. "/texture/extra", true)
loadTextures(data .. "/texture/extra/levels", true)
-- The particle presets and the screen effects find their textures by name whenever an effect starts,
-- and no scene asks for them to be loaded: they stay loaded.
loadTextures(data .. "/texture/particles", false)
loadTextures(data .. "/texture/effects", false)
-- The short sound effects, each known by its file's name ("click" from click.ogg).
loadSounds(data .. "/sound")
-- The music, streamed while it plays, each known by its file's name ("music0" from music0.ogg).
loadStreams(data .. "/music")
