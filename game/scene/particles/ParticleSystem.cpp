/*
 * Moves particles and turns them into quads for the plain, tiled and rain systems. The pool's
 * update calls Age and then BuildQuad on the same particle, even when it has just died, so
 * BuildQuad must cope with a life at or below 0. The three systems share Age and differ in how
 * BuildQuad picks corners, texture and colour.
 */
#include "game/scene/particles/ParticleSystem.h"

#include <cmath>

#include "engine/util/ColourByte.h"

namespace {

// Turns axis a towards b. BuildQuad passes (X, Y) and (Y, -X), so a quarter turn takes X to Y and
// Y to -X and the pair stays perpendicular.
qel::vec3 Turned(const qel::vec3& a, const qel::vec3& b, float fCos, float fSin) {
  return qel::vec3(a.x * fCos + b.x * fSin, a.y * fCos + b.y * fSin, a.z * fCos + b.z * fSin);
}

// Channel by channel: from * fFrom + to * fTo, clamped.
std::uint32_t MixColor(std::uint32_t uFrom, float fFrom, std::uint32_t uTo, float fTo) {
  std::uint32_t uColour = 0u;
  for (int iShift = 0; iShift < 32; iShift += 8) {
    const float fFromByte = static_cast<float>((uFrom >> iShift) & 0xFFu);
    const float fToByte = static_cast<float>((uTo >> iShift) & 0xFFu);
    // Clamping comes before the shift, so that a channel cannot spill into its neighbour.
    uColour |= qel::ClampColorByte(fFromByte * fFrom + fToByte * fTo) << iShift;
  }
  return uColour;
}

}  // namespace

void cParticleSystem::Age(tParticle& particle, float fDt) {
  particle.m_fLife -= fDt;
  if (particle.m_fLife <= 0.0f) {
    // Size 0 puts all corners on one point, so the quad still built in this step covers no area.
    particle.m_fSize = 0.0f;
    return;
  }
  qel::vec3& v = particle.m_Velocity;
  v = qel::vec3(v.x + particle.m_Acceleration.x * fDt, v.y + particle.m_Acceleration.y * fDt,
                v.z + particle.m_Acceleration.z * fDt);
  qel::vec3& p = particle.m_Position;
  // Uses the velocity just updated: from rest, acceleration 10 and a step of 0.1 give velocity 1
  // and a move of 0.1.
  p = qel::vec3(p.x + v.x * fDt, p.y + v.y * fDt, p.z + v.z * fDt);
  particle.m_fSize += particle.m_fSizeDelta * fDt;
  // A negative size would mirror the quad and let it grow again.
  if (particle.m_fSize < 0.0f) particle.m_fSize = 0.0f;
  particle.m_fAngle += particle.m_fAngleSpeed * fDt;
}

void cParticleSystem::BillboardCorners(const tParticle& particle, const qel::vec3& x, const qel::vec3& y,
                                       const tQuadCut& cut, qel::vec3 corners[4]) const {
  const qel::vec3& p = particle.m_Position;
  const float s = particle.m_fSize;
  auto at = [&](float a, float b) {
    return qel::vec3(p.x + (x.x * a + y.x * b) * s, p.y + (x.y * a + y.y * b) * s,
                     p.z + (x.z * a + y.z * b) * s);
  };
  corners[0] = at(cut.m_fLeft, cut.m_fTop);
  corners[1] = at(cut.m_fRight, cut.m_fTop);
  corners[2] = at(cut.m_fLeft, cut.m_fBottom);
  corners[3] = at(cut.m_fRight, cut.m_fBottom);
}

std::uint32_t ParticleColor(const tParticle& particle) {
  if (particle.m_bAlphaOnly) {
    const float fFade = std::fmin(std::fmax(particle.m_fLife, 0.0f), 1.0f);  // the last second of life
    return qel::WhiteWithAlpha(fFade);
  }
  // Guards the division below.
  if (!(particle.m_fLifetime > 0.0f)) return particle.m_uColor3;
  const float k = 2.0f * particle.m_fLife / particle.m_fLifetime;  // 2 at birth, 0 at death
  // With a lifetime of 4, life 3 gives k = 1.5, half colour 1 and half colour 2; life 1 gives k =
  // 0.5, half colour 2 and half colour 3. Both formulas give colour 2 at k = 1, so there is no
  // jump.
  if (k > 1.0f) return MixColor(particle.m_uColor1, k - 1.0f, particle.m_uColor2, 2.0f - k);
  return MixColor(particle.m_uColor2, k, particle.m_uColor3, 1.0f - k);
}

bool cParticleSystem::BuildQuad(const tParticle& particle, tParticleVertex* pQuad) const {
  const tQuadCut cut = CutTile({}, 0, 1);
  qel::vec3 corners[4];
  // The angle speed decides, not the angle: a particle that does not spin is drawn along the plain
  // axes, without the sine and cosine.
  if (particle.m_fAngleSpeed != 0.0f) {
    const float fCos = std::cos(particle.m_fAngle);
    const float fSin = std::sin(particle.m_fAngle);
    const qel::vec3 minusX(-m_XAxis.x, -m_XAxis.y, -m_XAxis.z);
    BillboardCorners(particle, Turned(m_XAxis, m_YAxis, fCos, fSin), Turned(m_YAxis, minusX, fCos, fSin), cut,
                     corners);
  } else {
    BillboardCorners(particle, m_XAxis, m_YAxis, cut, corners);
  }
  // The corners and the texture rectangle come from the same cut and have to be used together.
  WriteQuad(pQuad, corners, ParticleColor(particle), cut.m_Tex);
  return true;
}

void cTiledParticleSystem::SetTiles(int iColumns, int iRows) {
  // At least 1, because BuildQuad divides by both counts and takes a remainder by the columns.
  m_iColumns = iColumns > 1 ? iColumns : 1;
  m_iRows = iRows > 1 ? iRows : 1;
  m_fColumnWidth = 1.0f / static_cast<float>(m_iColumns);
  m_fRowHeight = 1.0f / static_cast<float>(m_iRows);
}

bool cTiledParticleSystem::BuildQuad(const tParticle& particle, tParticleVertex* pQuad) const {
  const int iTiles = m_iColumns * m_iRows;
  const float fAge = particle.m_fLifetime > 0.0f ? 1.0f - particle.m_fLife / particle.m_fLifetime : 1.0f;
  int iTile = static_cast<int>(std::fmax(fAge, 0.0f) * static_cast<float>(iTiles));
  if (iTile >= iTiles) iTile = iTiles - 1;  // the dying step shows the last tile
  tQuadTexRect tex;
  tex.m_fLeft = static_cast<float>(iTile % m_iColumns) / static_cast<float>(m_iColumns);
  tex.m_fRight = tex.m_fLeft + m_fColumnWidth;
  // Rows count down from v = 1. With 4 columns and 2 rows, age 0.7 gives tile 5: column 1, row 1,
  // so u runs from 0.25 to 0.5 and v from 0 to 0.5.
  tex.m_fTop = 1.0f - static_cast<float>(iTile / m_iColumns + 1) / static_cast<float>(m_iRows);
  tex.m_fBottom = tex.m_fTop + m_fRowHeight;
  const tQuadCut cut = CutTile(tex, iTile, iTiles);
  qel::vec3 corners[4];
  BillboardCorners(particle, m_XAxis, m_YAxis, cut, corners);
  WriteQuad(pQuad, corners, qel::kOpaqueWhite, cut.m_Tex);
  return true;
}

bool cRainParticleSystem::BuildQuad(const tParticle& particle, tParticleVertex* pQuad) const {
  float fLength = particle.m_fSize * particle.m_fSizeAspect;
  // A drop that has just died has a negative life, but Age has set its size to 0, so the length is
  // 0 as well.
  if (particle.m_fLife < 1.0f) fLength *= particle.m_fLife;  // shortens during the last second
  qel::vec3 corners[4];
  StreakCorners(particle.m_Position, m_XAxis, m_YAxis, particle.m_fSize, fLength, particle.m_fAngle, corners);
  // The screen's rain covers the whole scene and falls on below it: most of a drop's life is spent
  // out of sight, where its quad would only cost the device.
  if (IsOffScreen(corners)) return false;
  WriteQuad(pQuad, corners, qel::kOpaqueWhite);
  return true;
}
