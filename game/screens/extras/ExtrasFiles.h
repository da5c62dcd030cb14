#pragma once
// Where the bonus content lies in the data folder, and the soundtracks' samples, which are read the
// first time they are played rather than at the start, so that music nobody plays takes no memory.
#include <string>

inline constexpr const char* kExtrasArtFolder = "/texture/extra/art";      // below {StaticPath}
inline constexpr const char* kExtrasMusicFolder = "/texture/extra/music";  // below {StaticPath}
inline constexpr const char* kSoundtrackExtension = ".ogg";

// "soundtrack3" for 3: the sample's name and its file's name without the extension.
std::string SoundtrackName(int iNumber);
// Reads the soundtrack's file into a sample of its name unless the sound manager has one already;
// a file that cannot be read is logged by the reader and leaves the sample missing.
void LoadSoundtrack(const std::string& sName);
