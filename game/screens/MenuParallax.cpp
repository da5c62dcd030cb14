#include "game/screens/MenuParallax.h"
#include "engine/util/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kShortestDirection = qel::kFloatEpsilon;  // a shorter difference gives no direction
constexpr float kReachX = 683.0f;                    // units the horizontal distance counts at most
constexpr float kReachY = 384.0f;                    // units the vertical distance counts at most

// Layers 3 and 4 move together; the back layer and the three front layers never move.
const tLayerOffsets kFactors = {{
    {0.0f, 0.0f},
    {1.0f / 2800.0f, 1.0f / 1400.0f},
    {1.0f / 1400.0f, 1.0f / 700.0f},
    {3.0f / 2800.0f, 3.0f / 1400.0f},
    {3.0f / 2800.0f, 3.0f / 1400.0f},
    {5.0f / 2800.0f, 5.0f / 1400.0f},
    {3.0f / 1400.0f, 3.0f / 700.0f},
    {0.0f, 0.0f},
    {0.0f, 0.0f},
    {0.0f, 0.0f},
}};

}  // namespace

void cPointerFollower::Step(vec2 target) {
  const vec2 delta = target - m_Position;
  const float fDistance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  if (fDistance == 0.0f) return;
  const vec2 direction = fDistance > kShortestDirection ? delta * (1.0f / fDistance) : vec2{};
  const float fSpeed = fDistance <= kFollowerTopSpeed ? fDistance : m_fSpeed + 1.0f;
  m_fSpeed = std::clamp(fSpeed, 0.0f, kFollowerTopSpeed);
  m_Position = m_Position + direction * m_fSpeed;
}

const tLayerOffsets& GetParallaxFactors() { return kFactors; }

tLayerOffsets ParallaxOffsets(vec2 follower, float fSceneWidth, float fSceneHeight) {
  const float h = std::clamp(fSceneWidth / 2.0f - follower.x, -kReachX, kReachX);
  const float v = std::clamp(fSceneHeight / 2.0f - follower.y, -kReachY, kReachY);
  tLayerOffsets offsets;
  for (size_t i = 0; i < offsets.size(); ++i) offsets[i] = {kFactors[i].x * h, kFactors[i].y * v};
  return offsets;
}
