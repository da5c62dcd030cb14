#pragma once
// The common part of the engine-drawn button and check box: a caption label they own, to which
// text, font, alignment and colour go, after which the owner lays itself out again.
#include "engine/gui/LabelCtrl.h"

namespace qel {

class cCaptionedCtrl : public cCtrl {
 public:
  cCaptionedCtrl(cWindow* pWindow, const std::string& sName, int iCaptionAlign);

  void SetColor(float fRed, float fGreen, float fBlue, int iParam) override {
    m_Caption.SetColor(fRed, fGreen, fBlue, iParam);
  }
  // The caption shows the text; the control keeps the first one as its own source text.
  void SetText(const std::string& sText, int iParam) override;
  void SetFont(const std::string& sName, int iParam) override;
  void SetAlign(int iBits, int iParam) override;

  const cLabelCtrl& GetCaption() const { return m_Caption; }

 protected:
  cLabelCtrl& Caption() { return m_Caption; }

 private:
  cLabelCtrl m_Caption{nullptr, ""};
};

}  // namespace qel
