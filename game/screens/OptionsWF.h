#pragma once
// The options "options": the sound and music volumes, full screen and the tutorial tips, all taking
// effect at once, and the credits. Opened from the main menu or over a frozen level, it returns to
// the screen it came from; while open it holds the scene below still.
#include "game/screens/BaseWF.h"

class cOptionsWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;
};
