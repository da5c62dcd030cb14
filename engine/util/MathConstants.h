#pragma once
// The constants of the small maths that every layer shares.
#include <limits>
#include <numbers>

namespace qel {

inline constexpr float kPi = std::numbers::pi_v<float>;  // half a turn, radians
inline constexpr float kFullTurn = 2.0f * kPi;           // radians (6.2831855)
// 1.1920929e-7, the float step at 1: lengths, times and offsets below it count as none.
inline constexpr float kFloatEpsilon = std::numeric_limits<float>::epsilon();

}  // namespace qel
