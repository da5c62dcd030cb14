#pragma once
// Writing one particle quad: two triangles c0 c1 c2, c2 c1 c3 in one colour.
#include <cstdint>

#include "game/scene/particles/ParticlePool.h"

// Texture coordinates of the corners c0 (left, top), c1 (right, top), c2 (left, bottom), c3 (right, bottom).
struct tQuadTexRect {
  float m_fLeft = 0.0f;
  float m_fTop = 0.0f;
  float m_fRight = 1.0f;
  float m_fBottom = 1.0f;
};

void WriteQuad(tParticleVertex* pQuad, const qel::vec3 corners[4], std::uint32_t uColour,
               const tQuadTexRect& tex = {});

// The streak that starts at P with half-width fHalfWidth and reaches fLength along the angle,
// spanned by the axes X and Y.
void StreakCorners(const qel::vec3& p, const qel::vec3& x, const qel::vec3& y, float fHalfWidth,
                   float fLength, float fAngle, qel::vec3 corners[4]);
