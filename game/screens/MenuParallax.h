#pragma once
// The menu scene's parallax: a follower that chases the pointer smoothly, and the offsets by which
// each layer shifts against it.
#include <array>

#include "game/scene/BaseWidget.h"
#include "game/scene/Vec2.h"

inline constexpr float kFollowerTopSpeed = 18.0f;  // units per step the follower moves at most

// A point that reaches a near pointer at once and otherwise speeds up by one unit per step.
class cPointerFollower {
 public:
  explicit cPointerFollower(vec2 start = {}) : m_Position(start) {}

  void Step(vec2 target);
  vec2 GetPosition() const { return m_Position; }
  float GetSpeed() const { return m_fSpeed; }

 private:
  vec2 m_Position;
  float m_fSpeed = 0.0f;  // units per step of the last move
};

using tLayerOffsets = std::array<vec2, kSceneLayerCount>;

// How far each layer follows the follower's distance from the scene's centre.
const tLayerOffsets& GetParallaxFactors();
// The offset of each layer for the follower at that point of a scene of that size.
tLayerOffsets ParallaxOffsets(vec2 follower, float fSceneWidth, float fSceneHeight);
