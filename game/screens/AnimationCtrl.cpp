/*
 * Plays a sprite's frames in a loop: SetTexture picks the sprite and starts the loop, update
 * messages advance it, and Draw adds the current frame to the batch.
 */
#include "game/screens/AnimationCtrl.h"

#include "engine/gui/WindowMessages.h"
#include "game/screens/SpriteAnim.h"

void cAnimationCtrl::SetScale(float fScaleX, float fScaleY) {
  m_fScaleX = fScaleX;
  m_fScaleY = fScaleY;
}

void cAnimationCtrl::SetTexture(const std::string& sName, int) {
  const tSpriteInfoEx sprite = GetSpriteAreas().GetSpriteInfoEx(sName, true);
  // An empty name marks a missing sprite, and Draw leaves early on it.
  m_sSprite = sprite.m_pTexture ? sName : std::string();
  StartLoop(m_Anim, sprite);
}

void cAnimationCtrl::Draw() {
  qel::cSpriteBatch* pBatch = GetBatch();
  if (!pBatch || m_sSprite.empty()) return;
  const tSpriteInfoEx sprite = GetSpriteAreas().GetSpriteInfoEx(m_sSprite, false);
  const int iFrame = m_Anim.GetFrame();
  if (iFrame >= sprite.m_iFrameCount) return;
  const vec2 centre = GetCentre();
  const vec2 offset = sprite.m_pOffsets[iFrame];
  const vec2 size = sprite.m_pSizes[iFrame];
  // The offset is scaled with the size, so the hot spot stays on the centre: offset (10, 5) at
  // scale 2 puts the corner at the centre minus (20, 10).
  AddSpriteFrame(*pBatch, sprite, iFrame,
                 {centre.x - m_fScaleX * offset.x, centre.y - m_fScaleY * offset.y, m_fScaleX * size.x,
                  m_fScaleY * size.y},
                 qel::kCtrlWhite);
}

int cAnimationCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  if (iMessage == qel::kMsgUpdate) m_Anim.Update(UpdateSeconds(uParam));
  return cSpriteRectCtrl::OnMessage(iMessage, uParam, uData);
}
