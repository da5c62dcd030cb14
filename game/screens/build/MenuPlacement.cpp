/*
 * Computes button centres for both menus from the target's position and the visible range.
 * FindMenuEdges reduces the surroundings to at most one vertical and one horizontal edge, and each
 * menu picks an arrangement for that combination. The functions keep no state, so equal input
 * gives equal points.
 */
#include "game/screens/build/MenuPlacement.h"
#include "engine/util/MathConstants.h"

#include <cmath>

namespace {

constexpr float kRingRadius = 100.0f;    // the arc of the build options
constexpr float kCornerRadius = 160.0f;  // the third of a circle in a corner
// 50 degrees: five options span 200 degrees. The corner step below is 30 degrees, so five span
// 120.
constexpr float kRingStep = 5.0f * qel::kPi / 18.0f;
constexpr float kCornerStep = qel::kPi / 6.0f;
constexpr float kSideGap = 5.0f;     // the upgrade menu's margin beside the building's centre
constexpr float kButtonGap = 10.0f;  // between the "update" and "destroy" buttons side by side

}  // namespace

// Bottom wins over top and right over left, so opposite edges are never both set, even for a menu
// larger than the screen.
tMenuEdges FindMenuEdges(float fLow, float fHigh, float fStart, float fEnd, int iLeft, int iRight) {
  tMenuEdges edges;
  edges.m_bBottom = fLow <= 0.0f;
  edges.m_bTop = !edges.m_bBottom && fHigh >= kMenuTopEdge;
  edges.m_bRight = fEnd >= static_cast<float>(iRight);
  edges.m_bLeft = !edges.m_bRight && static_cast<float>(iLeft) >= fStart;
  if (!edges.m_bBottom && !edges.m_bTop && !edges.m_bRight && !edges.m_bLeft) edges.m_bBottom = true;
  return edges;
}

// Angles grow anticlockwise with y up. Bottom left gives 90, 60, 30, 0 and -30 degrees, away from
// both edges; the right edge alone starts at 255 degrees and steps down to 55.
tRing BuildRingFor(const tMenuEdges& edges) {
  const bool bVertical = edges.m_bBottom || edges.m_bTop;
  if (edges.m_bLeft && bVertical)
    return edges.m_bBottom ? tRing{kCornerRadius, qel::kPi / 2.0f, -kCornerStep}
                           : tRing{kCornerRadius, -qel::kPi / 2.0f, kCornerStep};
  if (edges.m_bRight && bVertical)
    return tRing{kCornerRadius, qel::kPi, edges.m_bBottom ? -kCornerStep : kCornerStep};
  if (edges.m_bRight) return {kRingRadius, 4.45058966f, -kRingStep};
  if (edges.m_bLeft) return {kRingRadius, -1.30899692f, kRingStep};
  if (edges.m_bTop) return {kRingRadius, 3.40339208f, kRingStep};
  return {kRingRadius, 2.87979341f, -kRingStep};
}

std::array<vec2, kBuildOptionCount> PlaceBuildMenu(vec2 target, float fDiagonal, int iLeft, int iRight) {
  // Nearness is measured with the plain ring radius, even if the wider corner arc is then used.
  // For a target at (100, 100), a diagonal of 50 and a range from 0 to 1024, the reach is 125:
  // both low sides are at -25, so the bottom left arc puts option 0 at (100, 260).
  const float fReach = kRingRadius + fDiagonal / 2.0f;
  const tRing ring = BuildRingFor(
      FindMenuEdges(target.y - fReach, target.y + fReach, target.x - fReach, target.x + fReach, iLeft, iRight));
  std::array<vec2, kBuildOptionCount> aPoints;
  for (int i = 0; i < kBuildOptionCount; ++i) {
    const float fAngle = ring.m_fFirst + static_cast<float>(i) * ring.m_fStep;
    aPoints[static_cast<size_t>(i)] = {target.x + ring.m_fRadius * std::cos(fAngle),
                                       target.y + ring.m_fRadius * std::sin(fAngle)};
  }
  return aPoints;
}

tUpgradePoints PlaceUpgradeMenu(const rect& frame, float fHalf, bool bUpdateShown, int iLeft, int iRight) {
  const float k = fHalf;
  const vec2 c{frame.x + frame.w / 2.0f, frame.y + frame.h / 2.0f};
  const tMenuEdges edges =
      FindMenuEdges(frame.y - 2.0f * k, frame.y + frame.h + 2.0f * k, c.x - kSideGap - 2.0f * k,
                    c.x + kSideGap + 2.0f * k, iLeft, iRight);
  // With "update" hidden the negative gap cancels the half-size: for k = 30, g is -60 and
  // "destroy" lands at c.x - 30 + 30, the centre. With it shown the centres lie 35 to either side.
  const float g = bUpdateShown ? kButtonGap : -2.0f * k;
  const float fAbove = frame.y + frame.h + k;
  const float fBelow = frame.y - k;
  const float fRightOf = frame.x + frame.w + k;
  const float fLeftOf = frame.x - k;
  const bool bVertical = edges.m_bBottom || edges.m_bTop;
  if (edges.m_bLeft && bVertical)
    return edges.m_bBottom ? tUpgradePoints{{c.x, fAbove}, {fRightOf, c.y}} : tUpgradePoints{{fRightOf, c.y}, {c.x, fBelow}};
  if (edges.m_bRight && bVertical)
    return edges.m_bBottom ? tUpgradePoints{{c.x, fAbove}, {fLeftOf, c.y}} : tUpgradePoints{{fLeftOf, c.y}, {c.x, fBelow}};
  if (edges.m_bRight) return {{fLeftOf, c.y + g / 2.0f + k}, {fLeftOf, c.y - g / 2.0f - k}};
  if (edges.m_bLeft) return {{fRightOf, c.y + g / 2.0f + k}, {fRightOf, c.y - g / 2.0f - k}};
  const float fRow = edges.m_bTop ? fBelow : fAbove;
  return {{c.x - g / 2.0f - k, fRow}, {c.x + g / 2.0f + k, fRow}};
}
