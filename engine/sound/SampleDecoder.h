#pragma once
// Sample files decoded whole at load: RIFF WAVE (8-, 16-, 24- or 32-bit PCM, 32-bit float) and Ogg Vorbis.
#include "engine/sound/AudioTypes.h"
#include "engine/sound/PcmSource.h"

namespace qel {

inline constexpr int kMaxSampleSeconds = 600;  // longest sample kept in memory, seconds

// Stereo frames at iRate into pOut; false when the bytes are no sample file this decoder reads.
bool DecodeSample(const tAudioBytes& pBytes, int iRate, cPcmData* pOut);

}  // namespace qel
