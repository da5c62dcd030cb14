#pragma once
// The parachute package that a plane drops over a delivery or medicine place: it falls from the
// plane's height onto its owner at 50 px/s, swinging and fading in, with its shadow on the ground.
#include <cstdint>

#include "game/scene/anim/AnimSprite.h"

class cObject;
class cPlane;

class cParachute {
 public:
  static constexpr float kFallStep = 1.6666667f;    // px per fixed step (50 px/s)
  static constexpr float kSwingStep = 0.05235988f;  // radians per fixed step (pi / 60)
  static constexpr float kSwingAngle = 0.3926991f;  // radians at the top of the swing (pi / 8)
  static constexpr float kHangHeight = 30.0f;       // px of the load below the canopy's draw point

  // The package's owner and sprites.
  void SetUp(cObject* pOwner);
  // Starts the fall from the plane's height over the owner; false while one is still falling.
  bool Start(const cPlane& plane);
  // One fixed step of the fall; true on the step it lands.
  bool Fall();
  void Draw() const;

  bool IsFalling() const { return m_fHeight > 0.0f; }
  float GetHeight() const { return m_fHeight; }
  float GetAlpha() const { return m_fAlpha; }
  float GetSwingPhase() const { return m_fSwingPhase; }

 private:
  cObject* m_pOwner = nullptr;  // the place that holds the package
  cAnimSprite m_Package;
  cAnimSprite m_Shadow;
  float m_fHeight = 0.0f;
  float m_fSwingPhase = 0.0f;
  float m_fAlpha = 0.0f;
};
