/*
 * Turns four corners into the six vertices of a quad, and computes such corners for a streak.
 * Corners are numbered left top, right top, left bottom, right bottom, and the texture coordinates
 * follow the same numbering.
 */
#include "game/scene/particles/ParticleQuad.h"

#include <cmath>

void WriteQuad(tParticleVertex* pQuad, const qel::vec3 corners[4], std::uint32_t uColour,
               const tQuadTexRect& tex) {
  const float u[4] = {tex.m_fLeft, tex.m_fRight, tex.m_fLeft, tex.m_fRight};
  const float v[4] = {tex.m_fTop, tex.m_fTop, tex.m_fBottom, tex.m_fBottom};
  // Corners 1 and 2 appear in both triangles, as the shared diagonal.
  constexpr int kOrder[kQuadVertices] = {0, 1, 2, 2, 1, 3};  // corner of each vertex
  for (int i = 0; i < kQuadVertices; ++i) {
    const int c = kOrder[i];
    pQuad[i] = {corners[c].x, corners[c].y, corners[c].z, uColour, u[c], v[c]};
  }
}

void StreakCorners(const qel::vec3& p, const qel::vec3& x, const qel::vec3& y, float fHalfWidth,
                   float fLength, float fAngle, qel::vec3 corners[4]) {
  const float fSin = std::sin(fAngle);
  const float fCos = std::cos(fAngle);
  // c0 and c2: the start, across the angle; c1 and c3: the far end.
  const float fSideX = fSin * fHalfWidth;
  // The side offset is the direction turned by a quarter: at angle 0 with half-width 2 and length
  // 10, the corners are (0,-2), (10,-2), (0,2) and (10,2).
  const float fSideY = -fCos * fHalfWidth;
  const float fFarX1 = fLength * fCos + fHalfWidth * fSin;
  const float fFarY1 = fLength * fSin - fHalfWidth * fCos;
  const float fFarX3 = fLength * fCos - fHalfWidth * fSin;
  const float fFarY3 = fLength * fSin + fHalfWidth * fCos;
  auto at = [&](float a, float b) {
    return qel::vec3(p.x + x.x * a + y.x * b, p.y + x.y * a + y.y * b, p.z + x.z * a + y.z * b);
  };
  corners[0] = at(fSideX, fSideY);
  corners[1] = at(fFarX1, fFarY1);
  corners[2] = at(-fSideX, -fSideY);
  corners[3] = at(fFarX3, fFarY3);
}
