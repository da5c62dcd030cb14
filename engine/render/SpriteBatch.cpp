#include "engine/render/SpriteBatch.h"

#include "engine/render/Render.h"
#include "engine/render/Texture.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr int kQuadVertices = 6;  // two triangles

// The nine-slice grid: 16 points as (column, row) of the 4 x 4 grid, numbered around the border from
// the bottom-left corner (right, up, left, down), then the inner four.
constexpr int kFramePoints[16][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3},
                                     {1, 3}, {0, 3}, {0, 2}, {0, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}};
constexpr int kFrameBorderVertices = 48;  // four corners and four edges, two triangles each
constexpr int kFrameVertices = 54;        // with the centre
// Triangles by point: corner, edge, corner, edge, ... going round, then the centre.
constexpr int kFrameTriangles[kFrameVertices] = {
    0,  1,  11, 11, 1,  12,  // bottom-left corner
    1,  2,  12, 12, 2,  13,  // bottom edge
    2,  3,  13, 13, 3,  4,   // bottom-right corner
    13, 4,  14, 14, 4,  5,   // right edge
    14, 5,  7,  7,  5,  6,   // top-right corner
    15, 14, 8,  8,  14, 7,   // top edge
    10, 15, 9,  9,  15, 8,   // top-left corner
    11, 12, 10, 10, 12, 15,  // left edge
    12, 13, 15, 15, 13, 14,  // centre
};

}  // namespace

cSpriteBatch::cSpriteBatch()
    : m_pVertices(std::make_unique<tSpriteVertex[]>(kMaxVertices)),
      m_pRuns(std::make_unique<tRun[]>(kMaxRuns)) {}

void cSpriteBatch::Clear() { m_iRunCount = 0; }

int cSpriteBatch::GetVertexCount() const {
  if (m_iRunCount == 0) return 0;
  const tRun& last = m_pRuns[m_iRunCount - 1];
  return last.m_iFirst + last.m_iCount;
}

void cSpriteBatch::FlushAndClear() {
  Flush();
  Clear();
}

tSpriteVertex* cSpriteBatch::Reserve(const cTexture* pTexture, int iCount) {
  if (iCount <= 0) return nullptr;
  if (iCount >= kMaxVertices) {
    LogWarning("cSpriteBatch", "Reserve. %i vertices do not fit in a batch", iCount);
    return nullptr;
  }
  // A full batch draws what it holds and goes on empty.
  if (GetVertexCount() + iCount >= kMaxVertices) FlushAndClear();
  if (m_iRunCount == 0 || m_pRuns[m_iRunCount - 1].m_pTexture != pTexture) {
    if (m_iRunCount == kMaxRuns) FlushAndClear();
    m_pRuns[m_iRunCount] = tRun{pTexture, GetVertexCount(), 0};
    ++m_iRunCount;
  }
  tRun& run = m_pRuns[m_iRunCount - 1];
  tSpriteVertex* pVertices = &m_pVertices[run.m_iFirst + run.m_iCount];
  run.m_iCount += iCount;
  return pVertices;
}

void cSpriteBatch::AddQuad(const cTexture* pTexture, const tFloatRect& uv, const tFloatRect& rect,
                           uint32_t uColour) {
  tSpriteVertex* v = Reserve(pTexture, kQuadVertices);
  if (!v) return;
  const float x0 = rect.m_fX, x1 = rect.m_fX + rect.m_fWidth;
  const float y0 = rect.m_fY, y1 = rect.m_fY + rect.m_fHeight;
  const float u0 = uv.m_fX, u1 = uv.m_fX + uv.m_fWidth;
  const float v0 = uv.m_fY, v1 = uv.m_fY + uv.m_fHeight;
  v[0] = {x0, y0, 0.0f, uColour, u0, v0};
  v[1] = {x1, y0, 0.0f, uColour, u1, v0};
  v[2] = {x0, y1, 0.0f, uColour, u0, v1};
  v[3] = {x0, y1, 0.0f, uColour, u0, v1};
  v[4] = {x1, y0, 0.0f, uColour, u1, v0};
  v[5] = {x1, y1, 0.0f, uColour, u1, v1};
}

void cSpriteBatch::AddFrame(const cTexture* pTexture, const tFloatRect& uv, float fBorderU, float fBorderV,
                            const tFloatRect& rect, float fBorderX, float fBorderY, bool bCentre,
                            uint32_t uColour) {
  const int iCount = bCentre ? kFrameVertices : kFrameBorderVertices;
  tSpriteVertex* pVertices = Reserve(pTexture, iCount);
  if (!pVertices) return;
  const float x = rect.m_fX, y = rect.m_fY, w = rect.m_fWidth, h = rect.m_fHeight;
  const float u = uv.m_fX, v = uv.m_fY, uw = uv.m_fWidth, vh = uv.m_fHeight;
  const float aColumns[4] = {x, x + fBorderX, x + w - fBorderX, x + w};
  const float aRows[4] = {y, y + fBorderY, y + h - fBorderY, y + h};
  const float aTexColumns[4] = {u, u + fBorderU, u + uw - fBorderU, u + uw};
  const float aTexRows[4] = {v, v + fBorderV, v + vh - fBorderV, v + vh};
  for (int i = 0; i < iCount; ++i) {
    const int iColumn = kFramePoints[kFrameTriangles[i]][0];
    const int iRow = kFramePoints[kFrameTriangles[i]][1];
    pVertices[i] = {aColumns[iColumn], aRows[iRow], 0.0f, uColour, aTexColumns[iColumn], aTexRows[iRow]};
  }
}

void cSpriteBatch::Flush() {
  if (!g_pRender) return;
  for (int i = 0; i < m_iRunCount; ++i) {
    const tRun& run = m_pRuns[i];
    if (run.m_iCount < 3) continue;  // nothing to draw: the renderer would log an empty draw
    const tDeviceTexture* pTexture = run.m_pTexture ? run.m_pTexture->GetDeviceTexture() : nullptr;
    g_pRender->DrawTextured(pTexture, run.m_iCount / 3, run.m_iCount, &m_pVertices[run.m_iFirst]);
  }
}

cSpriteBatch* CreateSpriteBatch() { return new cSpriteBatch; }

void DestroySpriteBatch(cSpriteBatch*& pBatch) {
  delete pBatch;
  pBatch = nullptr;
}

}  // namespace qel
