#pragma once
// A check box: a square box picture with a caption to its right. Each press toggles it and posts
// the new state; a box told to keep its tick stays ticked. The box texture holds the pictures
// side by side for hovered and one box height down for ticked.
#include "engine/gui/CaptionedCtrl.h"
#include "engine/gui/ImageCtrl.h"

namespace qel {

class cCheckBoxSysCtrl : public cCaptionedCtrl {
 public:
  cCheckBoxSysCtrl(cWindow* pWindow, const std::string& sName);

  void Draw() override;
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  // The box becomes the square of the rectangle's height; the caption takes the rest.
  void Layout() override;
  void MoveBy(float dx, float dy) override;
  void SetRect(const tCtrlRect& rect, int iParam) override;
  void SetUVRect(const tCtrlRect& rect, int iParam) override { m_Box.SetUVRect(rect, iParam); }
  bool HitTest(float x, float y) const override { return m_Box.HitTest(x, y) || GetCaption().HitTest(x, y); }
  tCtrlRect GetRect() const override { return m_Box.GetRect(); }
  void SetTexture(const std::string& sName, int iParam) override { m_Box.SetTexture(sName, iParam); }
  const char* GetClassName() const override { return "cCheckBoxSysCtrl"; }

  virtual void SetTicked(bool bTicked) { m_bTicked = bTicked; }
  virtual bool IsTicked() const { return m_bTicked; }
  // A ticked box then ignores presses.
  virtual void SetKeepTicked(bool bKeep) { m_bKeepTicked = bKeep; }

 private:
  cImageCtrl m_Box{nullptr, ""};
  bool m_bTicked = false;
  bool m_bHovered = false;
  bool m_bKeepTicked = false;
};

}  // namespace qel
