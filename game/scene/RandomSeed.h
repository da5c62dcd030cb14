#pragma once
// Every random generator of the game is a 32-bit seed of its own, stepped the same way; a draw uses
// the low 15 bits after the step, as a remainder or as a fraction of kRandomRange.
#include <cstdint>

inline constexpr std::uint32_t kRandomMultiplier = 69069u;  // seed = seed * multiplier + 1 (mod 2^32)
inline constexpr std::uint32_t kRandomMask = 0x7FFFu;       // the 15 bits a draw uses
inline constexpr int kRandomRange = 32768;                  // draws lie in 0 .. kRandomRange - 1

// Steps the seed and returns its low 15 bits.
constexpr int DrawRandom15(std::uint32_t& uSeed) {
  uSeed = uSeed * kRandomMultiplier + 1u;
  return static_cast<int>(uSeed & kRandomMask);
}
