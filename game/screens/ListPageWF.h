#pragma once
// A screen whose content is one smooth list, "list0", with its slider, "slider", beside it: the
// slider's top end stands for the top of the list, and the mouse wheel moves both. The achievement
// list and the bonus-content pages are such screens.
#include <cstdint>

#include "game/screens/BaseWF.h"

namespace qel {
class cSliderCtrl;
}  // namespace qel

class cSmoothListCtrl;

class cListPageWF : public cBaseWF {
 public:
  // Escape clicks the control of that name, when one is given.
  explicit cListPageWF(const char* pEscapeButton = nullptr) : m_pEscapeButton(pEscapeButton) {}

  // While active, the wheel and the slider scroll the list and Escape clicks the escape button; the
  // controls are forgotten when the GUI goes. Then the base's handling.
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  cSmoothListCtrl* GetList() const { return m_pList; }
  qel::cSliderCtrl* GetSlider() const { return m_pSlider; }

 protected:
  // Looks both up; false when either is missing (and then neither is kept).
  bool FindList(const qel::cWindow* pWindow);
  // After the list was filled: scrolled to its top, the slider over its range at its top end and
  // shown only when there is something to scroll.
  void ResetScroll();

  cSmoothListCtrl* m_pList = nullptr;     // found when the window is laid out
  qel::cSliderCtrl* m_pSlider = nullptr;  // the same

 private:
  const char* m_pEscapeButton;
};
