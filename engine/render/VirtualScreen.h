#pragma once
// The virtual screen that the GUI, the scenes and the log lay out on, whatever the window's size:
// windows of another shape show it with bars at the sides (or wider than it, centred).
namespace qel {

inline constexpr int kVirtualWidth = 1366;  // width of the virtual screen in units
inline constexpr int kVirtualHeight = 768;  // height of the virtual screen in units
inline constexpr float kVirtualAspect = static_cast<float>(kVirtualWidth) / kVirtualHeight;  // 1.7786459
inline constexpr float kNarrowAspect = 4.0f / 3.0f;  // narrower windows keep the bars of a 4 : 3 window

}  // namespace qel
