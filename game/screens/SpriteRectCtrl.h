#pragma once
// The engine's rectangle control, whose frame sets only the rectangle; the game's sprite controls
// draw about its centre.
#include <cmath>

#include "engine/gui/Ctrl.h"
#include "engine/gui/CtrlBatch.h"
#include "engine/gui/RectCtrl.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/SpriteAreas.h"

class cSpriteRectCtrl : public qel::cRectCtrl {
 public:
  using qel::cRectCtrl::cRectCtrl;

  void SetFrame(const qel::tCtrlRect& rect, float, float, int iParam) override { SetRect(rect, iParam); }

 protected:
  // The centre of the rectangle where it is drawn (with the control's offset).
  vec2 GetCentre() const {
    const qel::tCtrlRect rect = GetRect();
    return {rect.m_fX + GetOffsetX() + 0.5f * rect.m_fWidth,
            rect.m_fY + GetOffsetY() + 0.5f * rect.m_fHeight};
  }
};

// The rectangle with each value floored to whole units.
inline qel::tCtrlRect Floored(const qel::tCtrlRect& rect) {
  return {std::floor(rect.m_fX), std::floor(rect.m_fY), std::floor(rect.m_fWidth),
          std::floor(rect.m_fHeight)};
}
