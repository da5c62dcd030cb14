/*
 * Passes text, font and alignment on to the owned caption, then lets the derived control arrange
 * itself through the virtual Layout.
 */
#include "engine/gui/CaptionedCtrl.h"

namespace qel {

cCaptionedCtrl::cCaptionedCtrl(cWindow* pWindow, const std::string& sName, int iCaptionAlign)
    : cCtrl(pWindow, sName) {
  m_Caption.ShareGUI(*this);
  m_Caption.SetAlign(iCaptionAlign, 0);
}

void cCaptionedCtrl::SetText(const std::string& sText, int iParam) {
  m_Caption.SetText(sText, iParam);
  // Runs Layout, so it comes after the caption has its new text.
  cCtrl::SetText(sText, iParam);
}

void cCaptionedCtrl::SetFont(const std::string& sName, int iParam) {
  m_Caption.SetFont(sName, iParam);
  Layout();
}

void cCaptionedCtrl::SetAlign(int iBits, int iParam) {
  m_Caption.SetAlign(iBits, iParam);
  Layout();
}

}  // namespace qel
