#pragma once
// The sounds the engine-drawn controls play.

namespace qel {

inline constexpr const char* kClickSound = "click";       // a press
inline constexpr const char* kMouseInSound = "mouse_in";  // the pointer entering

}  // namespace qel
