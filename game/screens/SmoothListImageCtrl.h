#pragma once
// A looping picture of the smooth list, centred across the list, as high as its frame and twice a
// margin (a negative margin makes the item shorter than its picture). An empty name gives no picture.
#include <string>

#include "game/scene/anim/AnimSprite.h"
#include "game/screens/SmoothListItemCtrl.h"

class cSmoothListImageCtrl : public cSmoothListItemCtrl {
 public:
  cSmoothListImageCtrl(int iMargin, const std::string& sSprite);

  void Draw(qel::cSpriteBatch& batch) const override;
  void Update(float fSeconds) override { m_Picture.m_Anim.Update(fSeconds); }
  const std::string& GetSprite() const { return m_sSprite; }

 protected:
  cAnimSprite m_Picture;
  float m_fMargin;
  std::string m_sSprite;
};
