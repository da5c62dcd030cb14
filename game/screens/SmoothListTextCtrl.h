#pragma once
// A line of text of the smooth list in a font of its own, placed by its alignment, drawn in opaque
// white. It is as high as the font's line and a margin above and below (0 without a font).
#include <string>

#include "game/screens/SmoothListItemCtrl.h"

namespace qel {
class cFont;
}

// The pen position of a plain text of that font in the rectangle by the alignment flags (centre,
// right, top, middle), the text's own box placed in the rectangle's corner otherwise.
void PlaceListText(const qel::cFont& font, const std::string& sText, int iAlign, const qel::tFloatRect& rect,
                   float* pX, float* pY);

class cSmoothListTextCtrl : public cSmoothListItemCtrl {
 public:
  // A font the engine lacks leaves the item blank.
  cSmoothListTextCtrl(const std::string& sFont, const std::string& sText, int iAlign, int iMargin);

  void Draw(qel::cSpriteBatch& batch) const override;

 private:
  const qel::cFont* m_pFont;
  std::string m_sText;
  int m_iAlign;
  int m_iMargin;
};
