// Drawing of scene objects through the scene's sprite batch: the cross-fade, the frame and the flash.
#include <algorithm>
#include <cmath>

#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/util/ColourByte.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"

namespace {

constexpr uint32_t kDebugOutline = 0xFF000080;  // editor outline of the frame rectangle
constexpr float kDebugMarkerSide = 8.0f;        // units; editor square of a marker
constexpr float kFlashAlphaReference = 0.1f;    // alpha test of the flash pass
constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kGreyStep = 0x010101;  // one step of equal red, green and blue

qel::tFloatRect ToFloatRect(const rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

void cObject::Draw() { DrawPasses(false); }

void cObject::DrawBatched() { DrawPasses(true); }

uint32_t cObject::WithAlpha(uint32_t uColour, float fAlpha) {
  const auto uAlpha = qel::ColourByte(fAlpha);
  return (uColour & 0x00FFFFFF) | uAlpha << 24;
}

void cObject::DrawPasses(bool bQuads) {
  if (!m_pCurrentSprite || !m_pCurrentSprite->m_pTexture || !m_pScene) return;
  if (m_Anim.GetFrame() >= m_pCurrentSprite->m_iFrameCount) return;  // an area without frames
  qel::cSpriteBatch* pBatch = m_pScene->GetSpriteBatch();
  if (!pBatch) return;
  const uint32_t uColour = GetColor();
  const cObjectTransform current = GetRenderInfo();
  // Cross-fade: t runs from 2 down to 0; the new frame fades in over the first half, the old one
  // out over the second.
  if (m_fBlendTimer > 0.0f && m_fBlendTime > 0.0f && m_PreviousFrame.m_pTexture) {
    const float fAlpha = static_cast<float>(uColour >> 24) / 255.0f;
    const float t = m_fBlendTimer * 2.0f / m_fBlendTime;
    DrawFrame(m_PreviousFrame, WithAlpha(uColour, std::min(fAlpha, t)), bQuads);
    DrawFrame(current, WithAlpha(uColour, std::min(fAlpha, 2.0f - t)), bQuads);
  } else {
    DrawFrame(current, uColour, bQuads);
  }
  if (m_fFlash > 0.0f && qel::g_pRender) {
    const auto uGrey = qel::ColourByte(m_fFlash);
    // The batch keeps what it drew after a flush, so it is emptied around the additive pass.
    pBatch->Flush();
    pBatch->Clear();
    qel::g_pRender->SetBlendMode(qel::kBlendModeAdditive, kFlashAlphaReference);
    DrawFrame(current, kOpaque + uGrey * kGreyStep, bQuads);
    pBatch->Flush();
    pBatch->Clear();
    qel::g_pRender->SetBlendMode(m_pScene->GetLayerBlending(m_iLayer));
  }
}

void cObject::DrawFrame(const cObjectTransform& frame, uint32_t uColour, bool bQuad) {
  qel::cSpriteBatch* pBatch = m_pScene->GetSpriteBatch();
  const qel::cTexture* pTexture = frame.m_pTexture.get();
  const rect& uv = frame.m_TextureRect;
  if (!bQuad) {
    const vec2 corner = frame.m_Position - frame.m_Offset;
    pBatch->AddQuad(
        pTexture, ToFloatRect(uv),
        {std::floor(corner.x), std::floor(corner.y), std::floor(frame.m_Size.x), std::floor(frame.m_Size.y)},
        uColour);
    return;
  }
  qel::tSpriteVertex* v = pBatch->Reserve(pTexture, 6);
  if (!v) return;
  const tFrameQuad quad =
      PlaceFrameQuad(frame.m_Offset, frame.m_Size, frame.m_Scale, frame.m_fAngle, frame.m_Position);
  const float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
  const qel::tSpriteVertex corners[4] = {{quad[0].x, quad[0].y, 0.0f, uColour, u0, v0},
                                         {quad[1].x, quad[1].y, 0.0f, uColour, u1, v0},
                                         {quad[2].x, quad[2].y, 0.0f, uColour, u1, v1},
                                         {quad[3].x, quad[3].y, 0.0f, uColour, u0, v1}};
  // Triangles 0-1-3 and 3-1-2.
  v[0] = corners[0];
  v[1] = corners[1];
  v[2] = corners[3];
  v[3] = corners[3];
  v[4] = corners[1];
  v[5] = corners[2];
}

void cObject::DrawDebug() {
  qel::cSpriteBatch* pBatch = m_pScene ? m_pScene->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  const rect r = GetFrameRect();
  const qel::tFloatRect aBorders[4] = {{r.x, r.y, r.w, 1.0f},
                                       {r.x, r.y + r.h - 1.0f, r.w, 1.0f},
                                       {r.x, r.y, 1.0f, r.h},
                                       {r.x + r.w - 1.0f, r.y, 1.0f, r.h}};
  for (const qel::tFloatRect& border : aBorders)
    pBatch->AddQuad(nullptr, qel::kWholeTexture, border, kDebugOutline);
  if (!m_pCurrentSprite) return;
  const vec2 position = GetDrawPosition();
  for (int i = 0; i < m_pCurrentSprite->m_iMarkerCount; ++i) {
    const vec2 centre = position + m_pCurrentSprite->m_pMarkerPoints[i];
    pBatch->AddQuad(nullptr, qel::kWholeTexture,
                    {centre.x - kDebugMarkerSide * 0.5f, centre.y - kDebugMarkerSide * 0.5f, kDebugMarkerSide,
                     kDebugMarkerSide},
                    m_pCurrentSprite->m_pMarkerIds[i]);
  }
}

void cObject::RequestTexture(const tSpriteInfoEx& sprite) {
  qel::cTexture* pTexture = sprite.m_pTexture;
  if (!pTexture || pTexture->GetFilePath().IsEmpty() || pTexture->IsLoadRequested()) return;
  pTexture->SetLoadRequested(true);
  // The editor places objects while it runs: there is no loading mode to load the texture later.
  if (m_pScene && m_pScene->IsEditorMode()) pTexture->Apply();
}
