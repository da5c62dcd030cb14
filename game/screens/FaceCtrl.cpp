#include "game/screens/FaceCtrl.h"

#include "engine/gui/CtrlBatch.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "game/scene/TalkLine.h"
#include "game/shell/SpriteAreas.h"

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;

// The sprite's frame with its corner at origin - offset; mirrored about the origin when asked.
void AddPart(qel::cSpriteBatch& batch, const tSpriteInfoEx& sprite, int iFrame, vec2 origin, bool bMirrored) {
  if (!sprite.m_pTexture || iFrame < 0 || iFrame >= sprite.m_iFrameCount) return;
  const rect& uv = sprite.m_pFrames[iFrame];
  const vec2 size = sprite.m_pSizes[iFrame];
  const vec2 offset = sprite.m_pOffsets[iFrame];
  if (bMirrored) {
    batch.AddQuad(sprite.m_pTexture, {uv.x + uv.w, uv.y, -uv.w, uv.h},
                  {origin.x + offset.x - size.x, origin.y - offset.y, size.x, size.y}, qel::kCtrlWhite);
  } else {
    batch.AddQuad(sprite.m_pTexture, {uv.x, uv.y, uv.w, uv.h},
                  {origin.x - offset.x, origin.y - offset.y, size.x, size.y}, qel::kCtrlWhite);
  }
}

void InitLoop(cFrameAnim& anim, const std::string& sSprite) {
  const tSpriteInfoEx sprite = GetSpriteAreas().GetSpriteInfoEx(sSprite, false);
  anim.Init(sprite.m_iFrameCount, sprite.m_fFrameRate, cFrameAnim::kLoop);
}

}  // namespace

void cFaceCtrl::SetFace(const std::string& sFace, const std::string& sEye, const std::string& sMouth,
                        int iSide) {
  m_sFace = sFace;
  m_sEye = sEye;
  m_sMouth = sMouth;
  m_iSide = iSide;
  InitLoop(m_EyeAnim, sEye);
  InitLoop(m_MouthAnim, sMouth);
}

void cFaceCtrl::Draw() {
  qel::cSpriteBatch* pBatch = GetBatch();
  if (!pBatch || m_sFace.empty()) return;
  cSpriteAreas& areas = GetSpriteAreas();
  const tSpriteInfoEx face = areas.GetSpriteInfoEx(m_sFace, false);
  const bool bMirrored = m_iSide == kTalkRight;
  vec2 origin{m_Rect.m_fX + GetOffsetX(), m_Rect.m_fY + GetOffsetY()};
  if (bMirrored) origin.x += m_Rect.m_fWidth;
  if (m_iSide == kTalkLeftCentred && face.m_iFrameCount > 0)
    origin.x += (m_Rect.m_fWidth - face.m_pSizes[0].x) * 0.5f;
  AddPart(*pBatch, face, 0, origin, bMirrored);
  AddPart(*pBatch, areas.GetSpriteInfoEx(m_sEye, false), m_EyeAnim.GetFrame(), origin, bMirrored);
  AddPart(*pBatch, areas.GetSpriteInfoEx(m_sMouth, false), m_MouthAnim.GetFrame(), origin, bMirrored);
}

int cFaceCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  if (iMessage == qel::kMsgUpdate) {
    const float fSeconds = static_cast<float>(uParam) / kMillisecondsPerSecond;
    m_EyeAnim.Update(fSeconds);
    m_MouthAnim.Update(fSeconds);
  }
  return qel::cCtrl::OnMessage(iMessage, uParam, uData);
}

void cFaceCtrl::SetRect(const qel::tCtrlRect& rect, int) {
  m_Rect = rect;
  Layout();
}

void cFaceCtrl::MoveBy(float dx, float dy) {
  m_Rect = qel::MovedRect(m_Rect, dx, dy);
  Layout();
}

void RequestFaceTextures(const std::string& sFace, const std::string& sEye, const std::string& sMouth) {
  for (const std::string* pName : {&sFace, &sEye, &sMouth}) {
    qel::cTexture* pTexture = GetSpriteAreas().GetSpriteInfoEx(*pName, true).m_pTexture;
    if (pTexture && !pTexture->GetFilePath().IsEmpty()) pTexture->SetLoadRequested(true);
  }
}
