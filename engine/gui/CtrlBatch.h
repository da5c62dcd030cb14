#pragma once
// Rectangle helpers of the controls' drawing.
#include "engine/gui/Ctrl.h"
#include "engine/render/SpriteBatch.h"

namespace qel {

inline tCtrlRect MovedRect(const tCtrlRect& rect, float dx, float dy) {
  return {rect.m_fX + dx, rect.m_fY + dy, rect.m_fWidth, rect.m_fHeight};
}

}  // namespace qel
