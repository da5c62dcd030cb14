#pragma once
// Whether a control id from a window message (a click, a hover) names the window's control of that
// name; a name no control has matches no id.
#include <cstdint>

#include "engine/gui/Window.h"

inline bool IsControl(const qel::cWindow* pWindow, uint32_t uId, const char* pName) {
  const int iIndex = pWindow->GetControlIndex(pName);
  return iIndex < pWindow->GetControlCount() && uId == static_cast<uint32_t>(iIndex);
}
