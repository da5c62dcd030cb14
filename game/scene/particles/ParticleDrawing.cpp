#include "game/scene/particles/ParticleDrawing.h"

#include <cstddef>
#include <cstring>

#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

static_assert(offsetof(tParticleVertex, uColour) == offsetof(qel::tSpriteVertex, m_uColour) &&
                  offsetof(tParticleVertex, u) == offsetof(qel::tSpriteVertex, m_fU) &&
                  offsetof(tParticleVertex, v) == offsetof(qel::tSpriteVertex, m_fV),
              "particle vertices are copied into the sprite batch as they are");

void cParticleDrawing::SetTexture(const std::string& sName) {
  if (std::shared_ptr<qel::cTexture> pTexture = qel::FindTexture(sName)) m_pTexture = std::move(pTexture);
}

void cParticleDrawing::SetAxes(const qel::Matrix4& transform) {
  m_XAxis = qel::vec3(transform.At(0, 0), transform.At(1, 0), transform.At(2, 0));
  m_YAxis = qel::vec3(transform.At(0, 1), transform.At(1, 1), transform.At(2, 1));
}

void cParticleDrawing::Draw(const qel::Matrix4& transform) {
  SetAxes(transform);
  const int iVertices = GetQuadCount() * kQuadVertices;
  if (!m_pOwner || iVertices == 0) return;
  // A pool larger than the batch goes in blocks of whole quads.
  constexpr int kBlock = (qel::cSpriteBatch::kMaxVertices / kQuadVertices - 1) * kQuadVertices;
  const tParticleVertex* pSource = GetVertices();
  for (int iDone = 0; iDone < iVertices;) {
    const int iCount = iVertices - iDone < kBlock ? iVertices - iDone : kBlock;
    qel::tSpriteVertex* pTarget = m_pOwner->Reserve(m_pTexture.get(), iCount);
    if (!pTarget) return;
    std::memcpy(static_cast<void*>(pTarget), pSource + iDone,
                static_cast<size_t>(iCount) * sizeof(tParticleVertex));
    iDone += iCount;
  }
}

void cParticleDrawing::DrawDirect(const qel::Matrix4& transform) {
  SetAxes(transform);
  const int iQuads = GetQuadCount();
  if (!qel::g_pRender || iQuads == 0) return;
  const qel::tDeviceTexture* pTexture = m_pTexture ? m_pTexture->GetDeviceTexture() : nullptr;
  qel::g_pRender->DrawTextured(pTexture, 2 * iQuads, iQuads * kQuadVertices, GetVertices());
}
