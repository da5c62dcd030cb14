#pragma once
// The main loop's fixed step, by which the GUI, the scenes and their objects advance.
namespace qel {

inline constexpr float kFixedStep = 1.0f / 30.0f;  // seconds of one fixed step

}  // namespace qel
