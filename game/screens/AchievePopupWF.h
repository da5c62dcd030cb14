#pragma once
// The achievement pop-up, "level_achieve": the application object fills it with an icon and a name
// and shows it over the screens; it hides itself a few seconds after each show.
#include <cstdint>

#include "game/screens/BaseWF.h"

inline constexpr float kAchievePopupSeconds = 5.0f;  // how long the pop-up stays after a show

class cAchievePopupWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  float GetSecondsLeft() const { return m_fSecondsLeft; }

 private:
  float m_fSecondsLeft = 0.0f;  // before the pop-up hides itself
};
