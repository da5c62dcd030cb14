#pragma once
// The window function of "profile_select": the list of players, rebuilt from the application's
// player table on every refresh, with buttons to log the selected player on, delete it (after a
// question, logging its neighbour on first) or add a player. A slider scrolls the list.
#include <cstdint>

#include <string>
#include <vector>

#include "game/screens/BaseWF.h"

namespace qel {
class cSliderCtrl;
}  // namespace qel

class cSmoothListCtrl;

inline constexpr int kMaxPlayerCount = 15;       // players the table may hold
inline constexpr float kProfileRowHeight = 48.0f;  // units per list row

class cProfileSelectWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

 private:
  // Answers 1 when the message is taken and goes no further.
  int Handle(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData);
  // Finds the list and the slider; blocks the window when one is missing.
  int OnLaidOut(qel::cWindow* pWindow);
  void OnRefresh(qel::cWindow* pWindow);
  void OnClicked(qel::cWindow* pWindow, uint32_t uControl);
  void AskDelete();
  // The slider's top end stands for the list's top.
  void ScrollToSlider();

  // The screen's list, slider and the player id of each list row, in row order.
  cSmoothListCtrl* m_pList = nullptr;
  qel::cSliderCtrl* m_pSlider = nullptr;
  std::vector<std::string> m_vIds;
};
