/*
 * Carries finished particle quads from a system to the screen, either through a shared sprite
 * batch or straight through the renderer. Derived classes supply the vertices; this code holds the
 * texture, the painted part of each tile and the axes of the last transform. CutTile and
 * IsOffScreen answer from that stored state, so they depend on the latest SetTexture and SetAxes.
 */
#include "game/scene/particles/ParticleDrawing.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualScreen.h"
#include "game/scene/SpriteAreas.h"

static_assert(offsetof(tParticleVertex, uColour) == offsetof(qel::tSpriteVertex, m_uColour) &&
                  offsetof(tParticleVertex, u) == offsetof(qel::tSpriteVertex, m_fU) &&
                  offsetof(tParticleVertex, v) == offsetof(qel::tSpriteVertex, m_fV),
              "particle vertices are copied into the sprite batch as they are");

void cParticleDrawing::SetTexture(const std::string& sName) {
  std::shared_ptr<qel::cTexture> pTexture = qel::FindTexture(sName);
  if (!pTexture) return;
  m_pTexture = std::move(pTexture);
  const tSpriteInfoEx area = GetSpriteAreas().GetSpriteInfoEx(sName, false);
  // The rectangles are kept only if the area lies on this very texture; those of another image
  // would cut the tiles wrongly.
  if (area.m_pTexture == m_pTexture.get())
    m_vPaintedTiles.assign(area.m_pFrames, area.m_pFrames + area.m_iFrameCount);
  else
    m_vPaintedTiles.clear();
}

tQuadCut cParticleDrawing::CutTile(const tQuadTexRect& tile, int iTile, int iTiles) const {
  const int iWidth = m_pTexture ? m_pTexture->GetWidth() : 0;
  const int iHeight = m_pTexture ? m_pTexture->GetHeight() : 0;
  // Without one rectangle for each tile, a valid index and a known size, the tile stays whole. The
  // size test also guards the divisions below.
  if (iTiles != static_cast<int>(m_vPaintedTiles.size()) || iTile < 0 || iTile >= iTiles || iWidth <= 0 ||
      iHeight <= 0)
    return CutQuad(tile, nullptr, {});
  return CutQuad(tile, &m_vPaintedTiles[static_cast<size_t>(iTile)],
                 {1.0f / static_cast<float>(iWidth), 1.0f / static_cast<float>(iHeight)});
}

void cParticleDrawing::SetAxes(const qel::Matrix4& transform) {
  // Under a pure rotation these columns are the directions that the transform turns onto screen x
  // and y, so quads spanned by them face the screen.
  m_XAxis = qel::vec3(transform.At(0, 0), transform.At(1, 0), transform.At(2, 0));
  m_YAxis = qel::vec3(transform.At(0, 1), transform.At(1, 1), transform.At(2, 1));
  m_fScreenX = transform.At(3, 0);
  m_fScreenY = transform.At(3, 1);
}

bool cParticleDrawing::IsOffScreen(const qel::vec3 corners[4]) const {
  int iLeft = 0;
  int iRight = qel::kVirtualWidth;
  if (qel::g_pRender) qel::g_pRender->GetVisibleRangeX(iLeft, iRight);
  // All four corners must lie beyond the same edge. A quad with corners past different edges may
  // still cross the screen, and one larger than the screen surely can, so both count as visible. A
  // corner exactly on an edge is not beyond it.
  int iBeyond[4] = {0, 0, 0, 0};  // corners left of, right of, below and above the screen
  for (int i = 0; i < 4; ++i) {
    const qel::vec3& c = corners[i];
    const float x = c.x * m_XAxis.x + c.y * m_XAxis.y + c.z * m_XAxis.z + m_fScreenX;
    const float y = c.x * m_YAxis.x + c.y * m_YAxis.y + c.z * m_YAxis.z + m_fScreenY;
    iBeyond[0] += x < static_cast<float>(iLeft);
    iBeyond[1] += x > static_cast<float>(iRight);
    iBeyond[2] += y < 0.0f;
    iBeyond[3] += y > static_cast<float>(qel::kVirtualHeight);
  }
  return std::any_of(std::begin(iBeyond), std::end(iBeyond), [](int n) { return n == 4; });
}

void cParticleDrawing::Draw(const qel::Matrix4& transform) {
  // The axes are taken before the early return, so the next update gets them even when nothing is
  // drawn now.
  SetAxes(transform);
  const int iVertices = GetQuadCount() * kQuadVertices;
  if (!m_pOwner || iVertices == 0) return;
  // A pool larger than the batch goes in blocks of whole quads.
  constexpr int kBlock = (qel::cSpriteBatch::kMaxVertices / kQuadVertices - 1) * kQuadVertices;
  const tParticleVertex* pSource = GetVertices();
  // The last block takes the remainder: if the batch held 600 vertices, a block would be 594 and
  // 900 vertices would go as 594 and 306.
  for (int iDone = 0; iDone < iVertices;) {
    const int iCount = iVertices - iDone < kBlock ? iVertices - iDone : kBlock;
    qel::tSpriteVertex* pTarget = m_pOwner->Reserve(m_pTexture.get(), iCount);
    // Blocks copied before a refusal stay in the batch.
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
  // No owner is needed here, and all quads go in one call, not in blocks; a missing texture is
  // passed on as null.
  qel::g_pRender->DrawTextured(pTexture, 2 * iQuads, iQuads * kQuadVertices, GetVertices());
}
