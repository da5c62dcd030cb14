#pragma once
// The window "map" over the world map: play and back, the shop, the options, the star total, the scroll arrows
// that slide in while the map can scroll their way and wiggle, and the two shop hints a player sees
// once (on the first visit, and once the stars first suffice for an item).
#include <cstdint>

#include "game/screens/BaseWF.h"

namespace qel {
class cCtrl;
}

inline constexpr int kShopHintStars = 9;  // stars from which the second shop hint shows

class cMapWF : public cBaseWF {
 public:
  // One scroll arrow: out of place by its slide (0 in place, 70 units out when the map cannot
  // scroll its way), wiggling while in, brighter while the map scrolls its way.
  struct tArrow {
    float m_fSlide = 0.0f;
    float m_fWiggle = 0.0f;
    float m_fPhase = 0.0f;
    float m_fBrightness = 0.8f;
  };

  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  const tArrow& GetLeftArrow() const { return m_Left; }
  const tArrow& GetRightArrow() const { return m_Right; }

 private:
  void Refresh(qel::cWindow* pWindow);
  void UpdateArrows(float fSeconds);
  void ShowHint(bool bShow, bool bIcon);

  qel::cCtrl* m_pLeft = nullptr;
  qel::cCtrl* m_pRight = nullptr;
  qel::cCtrl* m_pCoin = nullptr;
  qel::cCtrl* m_pHintFrame = nullptr;
  qel::cCtrl* m_pHintText = nullptr;
  qel::cCtrl* m_pHintIcon = nullptr;
  tArrow m_Left;
  tArrow m_Right;
};
