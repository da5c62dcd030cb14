/*
 * Draws a portrait in layers from separate sprites, the face first, then the eyes, then the mouth.
 * SetFace stores the names and starts the mouth's loop, update messages advance the loop, and Draw
 * takes its current frame. The sprites are looked up by name at each draw.
 */
#include "game/screens/FaceCtrl.h"

#include "engine/gui/WindowMessages.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "game/scene/TalkLine.h"
#include "game/screens/SpriteAnim.h"

namespace {

// The frame's quad with its hot spot at the anchor; mirrored about the anchor when asked.
void AddPart(qel::cSpriteBatch& batch, const std::string& sSprite, int iFrame, vec2 anchor, bool bMirrored) {
  const tSpriteInfoEx sprite = GetSpriteAreas().GetSpriteInfoEx(sSprite, false);
  // Keeps the two array reads below in range; a sprite with no frames is turned away even for
  // frame 0.
  if (iFrame < 0 || iFrame >= sprite.m_iFrameCount) return;
  const vec2 offset = sprite.m_pOffsets[iFrame];
  const vec2 size = sprite.m_pSizes[iFrame];
  // A negative width mirrors the quad. With the anchor at x 400, an offset of 30 and a width of
  // 100, the plain quad runs from 370 to 470 and the mirrored one from 430 back to 330, so the hot
  // spot stays at 400.
  const qel::tCtrlRect quad = bMirrored
                                  ? qel::tCtrlRect{anchor.x + offset.x, anchor.y - offset.y, -size.x, size.y}
                                  : qel::tCtrlRect{anchor.x - offset.x, anchor.y - offset.y, size.x, size.y};
  AddSpriteFrame(batch, sprite, iFrame, Floored(quad), qel::kCtrlWhite);
}

// Frame 0 with its corner at the screen origin, its hot spot not applied.
void AddAtOrigin(qel::cSpriteBatch& batch, const std::string& sSprite) {
  const tSpriteInfoEx sprite = GetSpriteAreas().GetSpriteInfoEx(sSprite, false);
  if (sprite.m_iFrameCount > 0)
    AddSpriteFrame(batch, sprite, 0, Floored({0.0f, 0.0f, sprite.m_pSizes[0].x, sprite.m_pSizes[0].y}),
                   qel::kCtrlWhite);
}

}  // namespace

void cFaceCtrl::SetFace(const std::string& sFace, const std::string& sEye, const std::string& sMouth,
                        int iSide) {
  m_sFace = sFace;
  m_sEye = sEye;
  m_sMouth = sMouth;
  m_iSide = iSide;
  StartLoop(m_MouthAnim, GetSpriteAreas().GetSpriteInfoEx(sMouth, false));
}

void cFaceCtrl::Draw() {
  qel::cSpriteBatch* pBatch = GetBatch();
  if (!pBatch) return;
  const bool bMirrored = m_iSide == kTalkRight;
  const bool bAtOrigin = m_iSide == kTalkLeftCentred;
  const vec2 anchor = bAtOrigin ? vec2{0.0f, 0.0f} : GetCentre();
  if (bAtOrigin)
    AddAtOrigin(*pBatch, m_sFace);
  else
    AddPart(*pBatch, m_sFace, 0, anchor, bMirrored);
  // For the centred side the anchor is 0, 0 but the hot spot still counts: an offset of -50, -80
  // puts the eyes at 50, 80 on the face.
  AddPart(*pBatch, m_sEye, 0, anchor, bMirrored);
  AddPart(*pBatch, m_sMouth, m_MouthAnim.GetFrame(), anchor, bMirrored);
}

int cFaceCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  if (iMessage == qel::kMsgUpdate) m_MouthAnim.Update(UpdateSeconds(uParam));
  return cSpriteRectCtrl::OnMessage(iMessage, uParam, uData);
}
