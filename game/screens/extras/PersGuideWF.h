#pragma once
// The page of one character of the game, "persGuide": the name as the title, the portrait and the
// description; previous and next walk round the characters of the personages list, Back returns to it.
#include <cstdint>

#include "game/screens/ListPageWF.h"
#include "game/screens/extras/ExtrasState.h"

class cPersGuideWF : public cListPageWF {
 public:
  cPersGuideWF() : cListPageWF(kBackButton) {}
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

 private:
  int OnClicked(qel::cWindow* pWindow, uint32_t uControl);
  void Refresh(qel::cWindow* pWindow);
};
