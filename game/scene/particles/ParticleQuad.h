#pragma once
// Writing one particle quad: two triangles c0 c1 c2, c2 c1 c3 in one colour.
#include <cstdint>

#include "game/scene/particles/ParticlePool.h"
#include "game/scene/particles/QuadCut.h"

void WriteQuad(tParticleVertex* pQuad, const qel::vec3 corners[4], std::uint32_t uColour,
               const tQuadTexRect& tex = {});

// The streak that starts at P with half-width fHalfWidth and reaches fLength along the angle,
// spanned by the axes X and Y.
void StreakCorners(const qel::vec3& p, const qel::vec3& x, const qel::vec3& y, float fHalfWidth,
                   float fLength, float fAngle, qel::vec3 corners[4]);
