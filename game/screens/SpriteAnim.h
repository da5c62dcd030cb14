#pragma once
// What the game's sprite controls share of their animations.
#include <cstdint>

#include "game/scene/anim/FrameAnim.h"
#include "game/scene/SpriteAreas.h"

// The seconds an update message's parameter (milliseconds) stands for.
inline float UpdateSeconds(uint32_t uMilliseconds) {
  constexpr float kMillisecondsPerSecond = 1000.0f;
  return static_cast<float>(uMilliseconds) / kMillisecondsPerSecond;
}

// Restarts the animation looping over the sprite's frames at its rate (no frames without a sprite).
inline void StartLoop(cFrameAnim& anim, const tSpriteInfoEx& sprite) {
  anim.Init(sprite.m_iFrameCount, sprite.m_fFrameRate, cFrameAnim::kLoop);
}
