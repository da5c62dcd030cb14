#pragma once
// A text link: a label that shows its hover colour while the pointer is over its text and posts a
// click on every real release delivered to it.
#include "engine/gui/LabelCtrl.h"

namespace qel {

class cLinkSysCtrl : public cLabelCtrl {
 public:
  using cLabelCtrl::cLabelCtrl;

  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  // Selector 0 sets the normal colour, any other the hover colour; the one in effect shows at once.
  void SetColor(float fRed, float fGreen, float fBlue, int iSelector) override;
  const char* GetClassName() const override { return "cLinkSysCtrl"; }

 private:
  void ShowColour() { SetColour(m_bHovered ? m_uHoverColour : m_uNormalColour); }

  uint32_t m_uNormalColour = kCtrlWhite;
  uint32_t m_uHoverColour = kCtrlWhite;
  bool m_bHovered = false;
};

}  // namespace qel
