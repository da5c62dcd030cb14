#pragma once
// A control that keeps a rectangle of its own: set or moved, each followed by the layout, hit-tested
// strictly inside and answered.
#include "engine/gui/Ctrl.h"
#include "engine/gui/CtrlBatch.h"

namespace qel {

class cRectCtrl : public cCtrl {
 public:
  using cCtrl::cCtrl;

  void SetRect(const tCtrlRect& rect, int) override {
    m_Rect = rect;
    Layout();
  }
  void MoveBy(float dx, float dy) override { cRectCtrl::SetRect(MovedRect(m_Rect, dx, dy), 0); }
  bool HitTest(float x, float y) const override { return InsideRect(m_Rect, x, y); }
  tCtrlRect GetRect() const override { return m_Rect; }

 private:
  tCtrlRect m_Rect;
};

}  // namespace qel
