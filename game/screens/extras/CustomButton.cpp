/*
 * Draws one sprite button and tests points against a rectangle centred on its place. Draw stores
 * the frame whose size HitTest then uses, so drawing comes first.
 */
#include "game/screens/extras/CustomButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;  // ARGB
constexpr int kHoverFrame = 2;
constexpr int kPressedFrame = 3;

}  // namespace

CustomButton::CustomButton(const std::string& sSprite, int iId) : m_iId(iId) {
  m_Sprite.Set(sSprite, cFrameAnim::kStopped, true);
}

void CustomButton::Draw(qel::cSpriteBatch& batch, int iHovered, int iPressed) const {
  const int iLast = m_Sprite.m_Info.m_iFrameCount - 1;
  m_iFrame = 0;
  // The pressed frame needs the pointer on the button too. A sprite of three frames gives iLast 2,
  // so pressing shows min(3, 2) = 2; one without frames gives -1, which max lifts to 0.
  if (iHovered == m_iId)
    m_iFrame = std::max(std::min(iPressed == m_iId ? kPressedFrame : kHoverFrame, iLast), 0);
  if (m_bVisible) DrawAreaFrameSnapped(m_Sprite.m_Info, m_iFrame, &batch, {m_fX, m_fY}, kWhite);
}

int CustomButton::HitTest(float x, float y) const {
  if (!m_bVisible) return -1;
  const tSpriteInfoEx& info = m_Sprite.m_Info;
  const int iFrame = m_iFrame;
  if (!info.m_pSizes || iFrame < 0 || iFrame >= info.m_iFrameCount) return -1;
  const float fHalfWidth = std::trunc(info.m_pSizes[iFrame].x * 0.5f);
  const float fHalfHeight = std::trunc(info.m_pSizes[iFrame].y * 0.5f);
  const bool bInside =
      m_fX > x - fHalfWidth && m_fX < x + fHalfWidth && m_fY > y - fHalfHeight && m_fY < y + fHalfHeight;
  return bInside ? m_iId : -1;
}
