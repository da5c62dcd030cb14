#pragma once
// The strategy-guide page of one level, "levelGuide": its picture, starting resources and
// description, the player's best time and stars on it and the time it allows. Opened from the extras
// list, previous and next walk through the levels (a locked neighbour stops the walk) and Back
// returns to the list; opened from the pause menu it shows the level being played, without
// previous and next, holds the level paused, and Back returns to the level.
#include <array>
#include <cstdint>

#include "game/screens/ListPageWF.h"
#include "game/screens/extras/ExtrasState.h"

namespace qel {
class cCtrl;
}  // namespace qel

class cLevelGuideWF : public cListPageWF {
 public:
  cLevelGuideWF() : cListPageWF(kBackButton) {}
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

 private:
  int OnClicked(qel::cWindow* pWindow, uint32_t uControl);
  // Walks to the entry unless that level is locked.
  void WalkTo(qel::cWindow* pWindow, int iIndex);
  void Refresh(qel::cWindow* pWindow);

  qel::cCtrl* m_pPrev = nullptr;
  qel::cCtrl* m_pNext = nullptr;
  qel::cCtrl* m_pTime = nullptr;
  qel::cCtrl* m_pNeedTime = nullptr;
  std::array<qel::cCtrl*, 3> m_apStars{};
};
