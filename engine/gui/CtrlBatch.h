#pragma once
// What controls need to draw: their rectangles as the sprite batch takes them.
#include "engine/gui/Ctrl.h"
#include "engine/render/SpriteBatch.h"

namespace qel {

inline tFloatRect ToBatchRect(const tCtrlRect& rect) {
  return {rect.m_fX, rect.m_fY, rect.m_fWidth, rect.m_fHeight};
}

inline tCtrlRect MovedRect(const tCtrlRect& rect, float dx, float dy) {
  return {rect.m_fX + dx, rect.m_fY + dy, rect.m_fWidth, rect.m_fHeight};
}

}  // namespace qel
