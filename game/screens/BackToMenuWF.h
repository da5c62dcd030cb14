#pragma once
// A menu screen whose content is still to come: its "back" button and Escape lead back to the main
// menu, so the player is never left on it.
#include "game/screens/BaseWF.h"

class cBackToMenuWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;
};
