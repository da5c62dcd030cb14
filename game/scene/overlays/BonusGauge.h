#pragma once
// A gauge of the level window that counts a running timed bonus down, as the level scene starts it.
#include <string>

class cBonusGauge {
 public:
  virtual ~cBonusGauge() = default;
  // Shows the icon's gauge for that many seconds, from its fade-in; a running gauge starts again.
  virtual void Start(const std::string& sIcon, float fDuration) = 0;
  virtual bool IsIdle() const = 0;
  virtual const std::string& GetIcon() const = 0;
};

inline constexpr int kBonusGaugeCount = 3;  // "bonus0" to "bonus2" of the level window
