/*
 * Keeps a list item's rectangle and flags, with ChangeFlags as the one gate through which the
 * flags change.
 */
#include "game/screens/SmoothListItemCtrl.h"

void cSmoothListItemCtrl::SetPosition(float x, float y) {
  m_Rect.m_fX = x;
  m_Rect.m_fY = y;
}

void cSmoothListItemCtrl::SetSize(float fWidth, float fHeight) {
  m_Rect.m_fWidth = fWidth;
  m_Rect.m_fHeight = fHeight;
}

bool cSmoothListItemCtrl::ChangeFlags(uint32_t uMask, bool bOn) {
  const uint32_t uWanted = bOn ? uMask : 0u;
  if ((m_uFlags & uMask) == uWanted) return false;
  // The whole mask is refused, not just the selected bit; clearing a selection is still allowed.
  if (bOn && (uMask & qel::kCtrlSelected) && HasFlags(qel::kCtrlDisabled)) return false;
  m_uFlags = (m_uFlags & ~uMask) | uWanted;
  return true;
}

bool cSmoothListItemCtrl::Contains(float x, float y) const { return qel::InsideRect(m_Rect, x, y); }
