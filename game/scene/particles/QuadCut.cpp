#include "game/scene/particles/QuadCut.h"

#include <algorithm>

tQuadCut CutQuad(const tQuadTexRect& tile, const rect* pPainted, vec2 texel) {
  tQuadCut cut;
  cut.m_Tex = tile;
  if (!pPainted) return cut;
  constexpr float kSlack = 1e-4f;  // of texture coordinates, for rounding in the description
  const float fWidth = tile.m_fRight - tile.m_fLeft;
  const float fHeight = tile.m_fBottom - tile.m_fTop;
  const rect& r = *pPainted;
  if (!(fWidth > 0.0f && fHeight > 0.0f && r.w > 0.0f && r.h > 0.0f && r.x >= tile.m_fLeft - kSlack &&
        r.x + r.w <= tile.m_fRight + kSlack && r.y >= tile.m_fTop - kSlack &&
        r.y + r.h <= tile.m_fBottom + kSlack))
    return cut;
  // Linear filtering blends the painted edge texels into the transparent ones up to half a texel out.
  const vec2 margin = texel * 0.5f;
  cut.m_Tex = {std::max(r.x - margin.x, tile.m_fLeft), std::max(r.y - margin.y, tile.m_fTop),
               std::min(r.x + r.w + margin.x, tile.m_fRight), std::min(r.y + r.h + margin.y, tile.m_fBottom)};
  auto span = [](float f, float fFrom, float fSize) { return 2.0f * (f - fFrom) / fSize - 1.0f; };
  cut.m_fLeft = span(cut.m_Tex.m_fLeft, tile.m_fLeft, fWidth);
  cut.m_fRight = span(cut.m_Tex.m_fRight, tile.m_fLeft, fWidth);
  cut.m_fTop = span(cut.m_Tex.m_fTop, tile.m_fTop, fHeight);
  cut.m_fBottom = span(cut.m_Tex.m_fBottom, tile.m_fTop, fHeight);
  return cut;
}
