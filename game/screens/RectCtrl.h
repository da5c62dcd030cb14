#pragma once
// A control that keeps a rectangle of its own: set, moved, hit-tested strictly inside and answered;
// a frame sets only the rectangle. The game's sprite controls draw about its centre.
#include <cmath>

#include "engine/gui/Ctrl.h"
#include "engine/gui/CtrlBatch.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/SpriteAreas.h"

class cRectCtrl : public qel::cCtrl {
 public:
  using qel::cCtrl::cCtrl;

  void SetRect(const qel::tCtrlRect& rect, int) override {
    m_Rect = rect;
    Layout();
  }
  void SetFrame(const qel::tCtrlRect& rect, float, float, int iParam) override { SetRect(rect, iParam); }
  void MoveBy(float dx, float dy) override { SetRect(qel::MovedRect(m_Rect, dx, dy), 0); }
  bool HitTest(float x, float y) const override { return qel::InsideRect(m_Rect, x, y); }
  qel::tCtrlRect GetRect() const override { return m_Rect; }

 protected:
  // The centre of the rectangle where it is drawn (with the control's offset).
  vec2 GetCentre() const {
    return {m_Rect.m_fX + GetOffsetX() + 0.5f * m_Rect.m_fWidth,
            m_Rect.m_fY + GetOffsetY() + 0.5f * m_Rect.m_fHeight};
  }

 private:
  qel::tCtrlRect m_Rect;
};

// The rectangle with each value floored to whole units.
inline qel::tCtrlRect Floored(const qel::tCtrlRect& rect) {
  return {std::floor(rect.m_fX), std::floor(rect.m_fY), std::floor(rect.m_fWidth),
          std::floor(rect.m_fHeight)};
}
