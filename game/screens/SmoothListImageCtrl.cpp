/*
 * Sizes a list row from the first frame of a looping sprite and draws that sprite about the row's
 * centre.
 */
#include "game/screens/SmoothListImageCtrl.h"
#include "engine/util/ColourByte.h"

namespace {


}  // namespace

cSmoothListImageCtrl::cSmoothListImageCtrl(int iMargin, const std::string& sSprite)
    : m_fMargin(static_cast<float>(iMargin)), m_sSprite(sSprite) {
  if (!sSprite.empty()) m_Picture.Set(sSprite, cFrameAnim::kLoop, true);
  const tSpriteInfoEx& info = m_Picture.m_Info;
  const float fFrame = info.m_iFrameCount > 0 && info.m_pSizes ? info.m_pSizes[0].y : 0.0f;
  // A frame 60 high with a margin of 5 gives 70; the width stays 0 until the list's Layout sets
  // it.
  SetSize(0.0f, fFrame + 2.0f * m_fMargin);
}

void cSmoothListImageCtrl::Draw(qel::cSpriteBatch& batch) const {
  if (!m_Picture.HasTexture()) return;
  const qel::tFloatRect rect = GetRect();
  DrawSpriteFrame(m_Picture, &batch,
                  {rect.m_fX + rect.m_fWidth * 0.5f, rect.m_fY + rect.m_fHeight * 0.5f + m_fMargin},
                  qel::kOpaqueWhite);
}
