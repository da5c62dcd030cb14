#pragma once
// A line of text placed in the control's rectangle by its alignment; the text area (the measured
// text's width and the font's tallest glyph) is what the pointer hits.
#include <string>

#include "engine/gui/Ctrl.h"

namespace qel {

class cFont;

enum tAlign : int {
  kAlignLeft = 1,
  kAlignCenter = 2,
  kAlignRight = 4,  // wins over Center
  kAlignTop = 8,    // wins over Middle
  kAlignMiddle = 16,
  kAlignBottom = 32,
};

struct tCtrlPoint {
  float m_fX = 0.0f;
  float m_fY = 0.0f;
  bool operator==(const tCtrlPoint&) const = default;
};

class cLabelCtrl : public cCtrl {
 public:
  using cCtrl::cCtrl;

  void Draw() override;
  // Places the text by the alignment; nothing happens without a font.
  void Layout() override;
  void MoveBy(float dx, float dy) override;
  void SetRect(const tCtrlRect& rect, int iParam) override;
  tCtrlRect GetRect() const override { return m_Rect; }
  bool HitTest(float x, float y) const override { return InsideRect(m_TextArea, x, y); }
  void SetColor(float fRed, float fGreen, float fBlue, int) override;
  // Shows the text; the first text given stays the source text.
  void SetText(const std::string& sText, int iParam) override;
  // A name not registered leaves the label without a font.
  void SetFont(const std::string& sName, int iParam) override;
  void SetAlign(int iBits, int iParam) override;
  const char* GetClassName() const override { return "cLabelCtrl"; }

  virtual const std::string& GetLabelText() const { return m_sShown; }
  virtual tCtrlRect GetTextArea() const { return m_TextArea; }
  // The pen's start on the baseline.
  virtual tCtrlPoint GetTextOrigin() const { return m_Origin; }
  virtual const cFont* GetFont() const { return m_pFont; }
  virtual uint32_t GetColor() const { return m_uColour; }
  int GetAlign() const { return m_iAlign; }

 protected:
  void SetColour(uint32_t uColour) { m_uColour = uColour; }
  void SetTextArea(const tCtrlRect& area) { m_TextArea = area; }

 private:
  tCtrlRect m_Rect;
  tCtrlPoint m_Origin;
  std::string m_sShown;
  const cFont* m_pFont = nullptr;
  uint32_t m_uColour = kCtrlWhite;
  int m_iAlign = kAlignLeft | kAlignBottom;
  tCtrlRect m_TextArea;
};

// The shift that places a part of the given size in the space by the alignment bits, across and up.
float AlignShiftX(int iAlign, float fSpace, float fSize);
float AlignShiftY(int iAlign, float fSpace, float fSize);

}  // namespace qel
