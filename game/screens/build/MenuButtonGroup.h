#pragma once
// The controls of one menu option that move and show together: the button, the image shown while
// the option is available, the label that goes with it and the image shown while it is not, with
// their offsets from the button as laid out, and the option's price.
#include <array>
#include <string>

#include "game/scene/Resources.h"
#include "game/scene/Vec2.h"

namespace qel {
class cCtrl;
class cWindow;
}  // namespace qel

struct tMenuButtonGroup {
  enum tMember : int { kButton = 0, kImage = 1, kLabel = 2, kLock = 3, kMemberCount = 4 };

  // Finds the controls by name (an empty name or one the window lacks gives none), copies the price
  // and keeps the offsets of the others from the button's corner.
  void Init(const qel::cWindow& window, const std::string& sButton, const std::string& sImage,
            const std::string& sLabel, const std::string& sLock, const cResources& price);
  // The button keeps its size and is centred on the point; the others keep their offsets.
  void MoveTo(vec2 point);
  // The button and the label with bShow; the image while available, the lock while not.
  void Show(bool bShow);
  // Whether the button is shown and the point lies strictly inside it.
  bool IsOver(float x, float y) const;
  bool IsShown() const;

  qel::cCtrl* Button() const { return m_apControls[kButton]; }
  qel::cCtrl* Label() const { return m_apControls[kLabel]; }

  std::array<qel::cCtrl*, kMemberCount> m_apControls{};
  std::array<vec2, kMemberCount> m_aOffsets{};
  cResources m_Price;
  bool m_bAvailable = true;
};
