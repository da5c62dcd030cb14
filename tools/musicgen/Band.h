#pragma once
// The band that plays a score into a seamless stereo loop.
#include <vector>

#include "tools/musicgen/Score.h"

namespace musicgen {

inline constexpr int kMusicRate = 44100;  // frames per second of the music

// Interleaved stereo frames of exactly iBeats beats at fBpm. A note's tail that runs past the end,
// and the echo, wrap round to the start, so the end flows into the start without a seam. Scaled so
// that the loudest sample has the wanted peak.
std::vector<float> Perform(const std::vector<tNote>& vNotes, double fBpm, int iBeats, double fPeak);

}  // namespace musicgen
