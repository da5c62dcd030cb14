#pragma once
// Where the build and upgrade menus put their buttons around the clicked object on the virtual
// screen (origin bottom-left, y up): each menu turns away from the screen edges the object is near.
#include <array>

#include "game/scene/Rect.h"
#include "game/scene/Vec2.h"

inline constexpr int kBuildOptionCount = 5;
inline constexpr float kMenuTopEdge = 728.0f;  // the top 40 units of the screen count as its edge

// The screen edges a menu is near; with none at all it is placed as near the bottom edge.
struct tMenuEdges {
  bool m_bBottom = false;
  bool m_bTop = false;
  bool m_bRight = false;
  bool m_bLeft = false;
};

// Near the bottom when fLow <= 0, else near the top when fHigh >= the top edge; near the right when
// fEnd >= iRight, else near the left when iLeft >= fStart. No edge at all counts as the bottom.
tMenuEdges FindMenuEdges(float fLow, float fHigh, float fStart, float fEnd, int iLeft, int iRight);

// The ring of the build menu: the radius, the angle of the first option and the step between
// options (radians, anticlockwise from +x).
struct tRing {
  float m_fRadius = 0.0f;
  float m_fFirst = 0.0f;
  float m_fStep = 0.0f;
};
tRing BuildRingFor(const tMenuEdges& edges);

// The centres of the five build options about the target point P, for a first button of diagonal
// fDiagonal and the visible horizontal range [iLeft, iRight].
std::array<vec2, kBuildOptionCount> PlaceBuildMenu(vec2 target, float fDiagonal, int iLeft, int iRight);

// The centres of the upgrade menu's "update" and "destroy" buttons about the target's frame, for an
// "update" button of half-size fHalf (half its larger side).
struct tUpgradePoints {
  vec2 m_Update;
  vec2 m_Destroy;
};
tUpgradePoints PlaceUpgradeMenu(const rect& frame, float fHalf, bool bUpdateShown, int iLeft, int iRight);
