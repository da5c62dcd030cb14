#pragma once
// The achievement list, "achieve": every achievement of the table with its icon (a lock while it is
// not earned), its name and its description, rebuilt from the active profile on every show and
// scrolled with the slider and the mouse wheel. "back" (also Enter, Escape and Space) returns to
// the main menu.
#include <cstdint>
#include <string>
#include <vector>

#include "game/screens/BaseWF.h"

namespace qel {
class cSliderCtrl;
}  // namespace qel

class cMiddle;
class cSmoothListCtrl;

// What the list shows of one achievement: the icon's sprite area and the text, the name in the
// first colour and the description on the next line in the second.
struct tAchieveEntry {
  std::string m_sIcon;
  std::string m_sText;
};

// The entries of the application's achievements in table order, earned or not in its active profile.
std::vector<tAchieveEntry> GetAchieveEntries(const cMiddle& middle);

class cAchieveWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  cSmoothListCtrl* GetList() const { return m_pList; }
  qel::cSliderCtrl* GetSlider() const { return m_pSlider; }

 private:
  void Fill();
  // The slider's maximum stands for the top of the list.
  void ScrollToSlider();
  int OnClicked(qel::cWindow* pWindow, uint32_t uControl);

  cSmoothListCtrl* m_pList = nullptr;     // "list0", found when the window is laid out
  qel::cSliderCtrl* m_pSlider = nullptr;  // "slider", the same
};
