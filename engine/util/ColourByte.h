#pragma once
// Colour channels as the bytes of a packed ARGB colour.
#include <cmath>
#include <cstdint>

namespace qel {

inline constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;  // ARGB
inline constexpr std::uint32_t kWhiteRgb = 0x00FFFFFFu;     // ARGB without alpha, for a faded white

// A value on the byte scale clamped into 0..255 (NaN counts as 0), then truncated.
inline std::uint32_t ClampColorByte(float fValue) {
  if (!(fValue > 0.0f)) return 0u;
  if (fValue >= 255.0f) return 255u;
  return static_cast<std::uint32_t>(fValue);
}

// A channel 0..1 as a byte: 255 x the channel, clamped and truncated, as every fade draws.
inline std::uint32_t ColourByte(float fChannel) { return ClampColorByte(fChannel * 255.0f); }

// The same rounded to the nearest byte, for the screens whose fades have always rounded.
inline std::uint32_t ColourByteRounded(float fChannel) {
  return ClampColorByte(std::round(fChannel * 255.0f));
}

// White with the channel as its alpha, truncated.
inline std::uint32_t WhiteWithAlpha(float fAlpha) { return ColourByte(fAlpha) << 24 | 0x00FFFFFFu; }

}  // namespace qel
