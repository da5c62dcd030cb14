#pragma once
// Ogg Vorbis encoding of whole clips in memory. The stream's serial number is the caller's, so the
// same samples always give the same bytes.
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr float kDefaultQuality = 0.2f;  // encoder quality, -0.1..1

// Encodes interleaved samples (full scale -1..1) of one or two channels. Empty when the encoder
// refuses the rate or the channel count.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& vInterleaved, int iRate, int iChannels,
                                     int iSerial, float fQuality = kDefaultQuality);

}  // namespace soundgen
