#pragma once
// The pointer as the art, soundtrack and group items follow it over their parts (buttons, pictures,
// icons): a press counts for the part it began on, a move off that part drops it, and a release acts
// only on the part the press began on.
#include <cstdint>

#include "engine/gui/WindowMessages.h"

struct tItemPointer {
  int m_iHovered = -1;  // the part under the pointer, -1 for none
  int m_iPressed = -1;  // the part the left button went down on, -1 for none

  // Follows a message the list passes on, asking partAt(x, y) for the part under a point; answers
  // the part that a release acts on, else -1.
  template <class tPartAt>
  int Follow(int iMessage, uint32_t uData, tPartAt partAt) {
    switch (iMessage) {
      case qel::kMsgMouseMove:
      case qel::kMsgMouseEnter: {
        const int iPart =
            partAt(static_cast<float>(qel::PositionX(uData)), static_cast<float>(qel::PositionY(uData)));
        if (m_iPressed != m_iHovered) m_iPressed = -1;
        m_iHovered = iPart;
        break;
      }
      case qel::kMsgLeftDown:
        m_iPressed = m_iHovered;
        break;
      case qel::kMsgLeftUp: {
        const int iAct = m_iPressed == m_iHovered ? m_iPressed : -1;
        m_iPressed = -1;
        return iAct;
      }
      case qel::kMsgMouseLeave:
        m_iHovered = m_iPressed = -1;
        break;
      default:
        break;
    }
    return -1;
  }
};
