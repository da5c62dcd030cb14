#pragma once
// The menu scene's thunderstorm clock: a burst of three to five flashes every 10 to 15 seconds, the
// first 5 seconds after the scene was made, drawn from the shared random seed.
#include <cstdint>

#include "engine/platform/api/FixedStep.h"

class cMenuLightning {
 public:
  // One fixed step; true when a burst starts in it (its thunder plays then).
  bool Step(std::uint32_t& uSeed);
  // A flash is lit now.
  bool IsFlashing() const { return m_fFlash > 0.0f; }

  float GetNextBurst() const { return m_fNextBurst; }
  float GetNextFlash() const { return m_fNextFlash; }
  float GetFlash() const { return m_fFlash; }
  int GetFlashesLeft() const { return m_iFlashesLeft; }

 private:
  float m_fNextBurst = 5.0f;  // seconds
  float m_fNextFlash = 0.0f;  // seconds until the burst's next flash
  float m_fFlash = 0.0f;      // seconds the current flash still lasts
  int m_iFlashesLeft = 0;
};
