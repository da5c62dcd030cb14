#pragma once
// The engine-drawn edit box: a nine-part box with the text inside its borders and a blinking caret
// while it has the focus. Characters its font cannot show are refused before editing sees them.
#include "engine/gui/EditCtrl.h"
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/LabelCtrl.h"

namespace qel {

class cEditSysCtrl : public cEditCtrl {
 public:
  cEditSysCtrl(cWindow* pWindow, const std::string& sName);

  void Draw() override;
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  // The text fills the box inside its borders.
  void Layout() override;
  void MoveBy(float dx, float dy) override;
  void SetRect(const tCtrlRect& rect, int iParam) override;
  void SetUVRect(const tCtrlRect& rect, int iParam) override { m_Box.SetUVRect(rect, iParam); }
  void SetFrame(const tCtrlRect& rect, float fBorderX, float fBorderY, int iParam) override;
  void SetUVFrame(const tCtrlRect& rect, float fBorderU, float fBorderV, int iParam) override {
    m_Box.SetUVFrame(rect, fBorderU, fBorderV, iParam);
  }
  bool HitTest(float x, float y) const override { return m_Box.HitTest(x, y); }
  tCtrlRect GetRect() const override { return m_Box.GetRect(); }
  void SetTexture(const std::string& sName, int iParam) override { m_Box.SetTexture(sName, iParam); }
  void SetColor(float fRed, float fGreen, float fBlue, int iParam) override {
    m_Text.SetColor(fRed, fGreen, fBlue, iParam);
  }
  // The text only: the box keeps no source text, so a locale change never replaces what was typed.
  void SetText(const std::string& sText, int iParam) override { m_Text.SetText(sText, iParam); }
  void SetFont(const std::string& sName, int iParam) override;
  void SetAlign(int iBits, int iParam) override;
  const char* GetClassName() const override { return "cEditSysCtrl"; }

  const std::string& GetEditText() const override { return m_Text.GetLabelText(); }

  const cLabelCtrl& GetTextLabel() const { return m_Text; }

 private:
  bool CanShow(uint32_t uCode) const;

  cLabelCtrl m_Text{nullptr, ""};
  cFrameCtrl m_Box{nullptr, ""};
};

}  // namespace qel
