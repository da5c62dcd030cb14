#pragma once
// Which burnable objects a fire reaches: two objects touch when the distance between their positions
// is at most 1.2 times the sum of their fire radii. The search sorts the objects into a grid of cells
// as wide as the longest reach, so that a pass over many objects looks only at their neighbours,
// and answers in the order a pass over every pair would.
#include <cstdint>
#include <vector>

#include "game/scene/Vec2.h"

inline constexpr float kFireReach = 1.2f;  // times the sum of two fire radii

// One burnable object of a spread pass, in scene order.
struct tBurnable {
  vec2 m_Position;
  float m_fRadius = 0.0f;
  bool m_bCanCatch = false;  // it can catch fire now
  bool m_bSpreads = false;   // it burns and no unit works on it
};

// Whether the two objects touch for the fire.
bool FireTouches(vec2 a, float fRadiusA, vec2 b, float fRadiusB);

class cFireReach {
 public:
  // The indexes of the objects set on fire by the pass: for every spreading object in order, every
  // other object in order that can catch fire and touches it (an object near two fires comes twice).
  void FindNewFires(const std::vector<tBurnable>& vObjects, std::vector<int>& vNewFires);
  // The indexes of the objects other than the one that can catch fire and touch it, in order.
  void FindNeighbours(const std::vector<tBurnable>& vObjects, int iObject, std::vector<int>& vNeighbours);

 private:
  void BuildGrid(const std::vector<tBurnable>& vObjects);
  // The cell of a point, clamped to the grid.
  int CellOf(vec2 point) const;

  float m_fCell = 1.0f;
  vec2 m_Origin;
  int m_iColumns = 0;
  int m_iRows = 0;
  std::vector<int> m_vCellStart;  // per cell: first entry in m_vCellObjects; one more entry at the end
  std::vector<int> m_vCellObjects;
  std::vector<int> m_vCellOfObject;
  std::vector<int> m_vFound;
};
