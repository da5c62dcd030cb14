#pragma once
// A multi-line text: the label's text broken to the rectangle's width, the lines placed by the
// alignment one line height apart, each of which can be struck through.
#include <vector>

#include "engine/gui/LabelCtrl.h"
#include "engine/render/TextLayout.h"

namespace qel {

class cTextBoxSysCtrl : public cLabelCtrl {
 public:
  using cLabelCtrl::cLabelCtrl;

  void Draw() override;
  // Breaks and places the lines; nothing happens without a font.
  void Layout() override;
  bool HitTest(float x, float y) const override { return InsideRect(GetRect(), x, y); }
  void SetUVRect(const tCtrlRect&, int) override {}
  void SetTexture(const std::string&, int) override {}
  const char* GetClassName() const override { return "cTextBoxSysCtrl"; }

  // The measured text of line i where it stands; all 0 for a line it does not have.
  virtual tCtrlRect GetLineTextRect(int iLine) const;
  virtual void SetLineStrike(int iLine, int iValue);

  int GetLineCount() const { return m_Layout.GetLineCount(); }
  tCtrlRect GetLineRect(int iLine) const { return m_vLineRects[static_cast<size_t>(iLine)]; }

 private:
  bool HasLine(int iLine) const { return iLine >= 0 && iLine < GetLineCount(); }

  cTextLayout m_Layout;  // the lines, kept between layouts
  std::vector<tCtrlRect> m_vLineRects;
  std::vector<int> m_vStrikes;  // 1: the line is struck through
};

}  // namespace qel
