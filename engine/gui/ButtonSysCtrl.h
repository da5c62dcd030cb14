#pragma once
// A push button: a nine-part face with a centred caption. Pressing and releasing on it posts a
// click; leaving it before the release posts nothing. The face texture holds one picture per state
// in a column: normal, pressed, hovered and disabled, each one face height further down.
#include "engine/gui/CaptionedCtrl.h"
#include "engine/gui/FrameCtrl.h"

namespace qel {

enum tButtonState : int {
  kButtonNormal = 0,
  kButtonPressed = 1,
  kButtonHovered = 2,
};

class cButtonSysCtrl : public cCaptionedCtrl {
 public:
  cButtonSysCtrl(cWindow* pWindow, const std::string& sName);

  void Draw() override;
  // A release clicks only while pressed, and only a real one: the mouse wheel arrives as a release
  // carrying its value.
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  void Layout() override;
  void MoveBy(float dx, float dy) override;
  void SetRect(const tCtrlRect& rect, int iParam) override;
  void SetUVRect(const tCtrlRect& rect, int iParam) override { m_Face.SetUVRect(rect, iParam); }
  void SetFrame(const tCtrlRect& rect, float fBorderX, float fBorderY, int iParam) override;
  void SetUVFrame(const tCtrlRect& rect, float fBorderU, float fBorderV, int iParam) override {
    m_Face.SetUVFrame(rect, fBorderU, fBorderV, iParam);
  }
  bool HitTest(float x, float y) const override { return m_Face.HitTest(x, y); }
  tCtrlRect GetRect() const override { return m_Face.GetRect(); }
  void SetTexture(const std::string& sName, int iParam) override { m_Face.SetTexture(sName, iParam); }
  const char* GetClassName() const override { return "cButtonSysCtrl"; }

  // One picture for every state.
  virtual void SetSingleFrame(bool bSingle) { m_bSingleFrame = bSingle; }

  int GetState() const { return m_iState; }

 private:
  cFrameCtrl m_Face{nullptr, ""};
  int m_iState = kButtonNormal;
  bool m_bSingleFrame = false;
};

}  // namespace qel
