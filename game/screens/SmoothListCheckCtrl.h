#pragma once
// A row of the smooth list that can be selected and disabled: its text in the shared item font,
// placed by its alignment, in the colour of the item under the pointer while the pointer is over
// it, and the shared frame round it while it is selected. Its name is its text.
#include <string>

#include "game/screens/SmoothListItemCtrl.h"

class cSmoothListCheckCtrl : public cSmoothListItemCtrl {
 public:
  cSmoothListCheckCtrl(const std::string& sText, float fHeight, int iAlign);

  void Draw(qel::cSpriteBatch& batch) const override;
  bool SetFlags(uint32_t uMask, bool bOn) override { return ChangeFlags(uMask, bOn); }
  bool HitTest(float x, float y) const override { return Contains(x, y); }
  // Follows the pointer: under it, the item shows the hovered colour.
  void Update(float fSeconds) override;

 private:
  std::string m_sText;
  int m_iAlign;
};
