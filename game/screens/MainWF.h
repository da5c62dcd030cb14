#pragma once
// The part of the main menu that every menu layout shares: the player's name in "lbProfile", the
// profile and options buttons, and leaving the game after a question. Escape asks to leave.
#include "game/screens/BaseWF.h"

namespace qel {
class cCtrl;
}  // namespace qel

class cMainWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

 private:
  qel::cCtrl* m_pProfileLabel = nullptr;  // "lbProfile", found when the window is laid out
};
