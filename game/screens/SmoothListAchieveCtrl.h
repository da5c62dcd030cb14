#pragma once
// A text block of the smooth list with a looping icon at its left: the text wrapped to the room
// beside the icon, in a font of its own with colour markup, left-aligned or centred. The item is
// as high as its lines or its icon, whichever is taller, and a padding.
#include <string>

#include "engine/render/TextLayout.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/screens/SmoothListItemCtrl.h"

namespace qel {
class cFont;
}

inline constexpr float kListItemPadding = 10.0f;  // units added to the item's height
inline constexpr float kListIconGap = 10.0f;      // units between the icon and the text
inline constexpr float kListIconTop = 5.0f;       // units from the item's top edge to the icon's

class cSmoothListAchieveCtrl : public cSmoothListItemCtrl {
 public:
  // Wrapped to the list's width; an empty icon name gives no icon, a font the engine lacks no text.
  cSmoothListAchieveCtrl(const std::string& sIcon, const std::string& sFont, const std::string& sText,
                         bool bCentred, int iListWidth);

  void Draw(qel::cSpriteBatch& batch) const override;
  void Update(float fSeconds) override { m_Icon.m_Anim.Update(fSeconds); }

 private:
  vec2 IconSize() const;

  cAnimSprite m_Icon;
  const qel::cFont* m_pFont;
  qel::cTextLayout m_Lines;
  bool m_bCentred;
};
