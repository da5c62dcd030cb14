/*
 * Finds the objects that catch fire in one pass by sorting all positions into a grid and testing
 * only the nine cells around each spreading object. FindNewFires builds the grid and then calls
 * FindNeighbours per fire, which appends to the result. The grid is three flat arrays rebuilt on
 * each pass, and m_vFound serves as scratch space for both steps.
 */
#include "game/level/FireReach.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMaxCellsPerSide = 256;  // a wider level gets wider cells
}  // namespace

bool FireTouches(vec2 a, float fRadiusA, vec2 b, float fRadiusB) {
  return (fRadiusA + fRadiusB) * kFireReach >= (a - b).Length();
}

void cFireReach::BuildGrid(const std::vector<tBurnable>& vObjects) {
  float fMaxRadius = 0.0f;
  vec2 low{0.0f, 0.0f}, high{0.0f, 0.0f};
  for (size_t i = 0; i < vObjects.size(); ++i) {
    const tBurnable& object = vObjects[i];
    fMaxRadius = std::max(fMaxRadius, object.m_fRadius);
    // The first object seeds both corners; otherwise the grid would always stretch to the origin
    // of the level.
    if (i == 0) low = high = object.m_Position;
    low = {std::min(low.x, object.m_Position.x), std::min(low.y, object.m_Position.y)};
    high = {std::max(high.x, object.m_Position.x), std::max(high.y, object.m_Position.y)};
  }
  // Two objects that touch lie at most one cell apart.
  m_fCell = std::max(2.0f * fMaxRadius * kFireReach, 1.0f);
  // Widening keeps the arrays small and misses no neighbour, it only adds candidates: a span of
  // 5120 gives cells at least 20 wide, thus at most 257 columns.
  m_fCell = std::max({m_fCell, (high.x - low.x) / kMaxCellsPerSide, (high.y - low.y) / kMaxCellsPerSide});
  m_Origin = low;
  m_iColumns = static_cast<int>((high.x - low.x) / m_fCell) + 1;
  m_iRows = static_cast<int>((high.y - low.y) / m_fCell) + 1;
  const size_t iCells = static_cast<size_t>(m_iColumns) * static_cast<size_t>(m_iRows);
  m_vCellStart.assign(iCells + 1, 0);
  m_vCellOfObject.resize(vObjects.size());
  for (size_t i = 0; i < vObjects.size(); ++i) {
    m_vCellOfObject[i] = CellOf(vObjects[i].m_Position);
    // Counts are kept one entry further on, so that the running sum below turns them into starts.
    // Objects in cells 0, 2 and 2 of three give 0, 1, 0, 2 and then 0, 1, 1, 3: cell 1 is empty
    // and cell 2 owns entries 1 and 2.
    ++m_vCellStart[static_cast<size_t>(m_vCellOfObject[i]) + 1];
  }
  for (size_t c = 1; c <= iCells; ++c) m_vCellStart[c] += m_vCellStart[c - 1];
  m_vCellObjects.resize(vObjects.size());
  m_vFound.assign(m_vCellStart.begin(), m_vCellStart.end() - 1);  // the next free entry of each cell
  for (size_t i = 0; i < vObjects.size(); ++i) {
    int& iNext = m_vFound[static_cast<size_t>(m_vCellOfObject[i])];
    m_vCellObjects[static_cast<size_t>(iNext++)] = static_cast<int>(i);
  }
  m_vFound.clear();
}

int cFireReach::CellOf(vec2 point) const {
  const int x = std::clamp(static_cast<int>((point.x - m_Origin.x) / m_fCell), 0, m_iColumns - 1);
  const int y = std::clamp(static_cast<int>((point.y - m_Origin.y) / m_fCell), 0, m_iRows - 1);
  return y * m_iColumns + x;
}

// Reads the grid as last built, so the list must be the one that grid was made from. Results are
// appended and the caller's earlier entries stay.
void cFireReach::FindNeighbours(const std::vector<tBurnable>& vObjects, int iObject,
                                std::vector<int>& vNeighbours) {
  m_vFound.clear();
  const tBurnable& source = vObjects[static_cast<size_t>(iObject)];
  const int iCell = m_vCellOfObject[static_cast<size_t>(iObject)];
  const int cx = iCell % m_iColumns, cy = iCell / m_iColumns;
  for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, m_iRows - 1); ++y) {
    for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, m_iColumns - 1); ++x) {
      const size_t c = static_cast<size_t>(y * m_iColumns + x);
      for (int e = m_vCellStart[c]; e < m_vCellStart[c + 1]; ++e) {
        const int iOther = m_vCellObjects[static_cast<size_t>(e)];
        const tBurnable& target = vObjects[static_cast<size_t>(iOther)];
        if (iOther == iObject || !target.m_bCanCatch) continue;
        if (FireTouches(source.m_Position, source.m_fRadius, target.m_Position, target.m_fRadius))
          m_vFound.push_back(iOther);
      }
    }
  }
  // In scene order, as a pass over every object finds them.
  std::sort(m_vFound.begin(), m_vFound.end());
  vNeighbours.insert(vNeighbours.end(), m_vFound.begin(), m_vFound.end());
}

void cFireReach::FindNewFires(const std::vector<tBurnable>& vObjects, std::vector<int>& vNewFires) {
  vNewFires.clear();
  if (vObjects.empty()) return;
  BuildGrid(vObjects);
  // The list is not changed during the pass, so an object that catches fire now does not spread it
  // until a later pass.
  for (size_t i = 0; i < vObjects.size(); ++i)
    if (vObjects[i].m_bSpreads) FindNeighbours(vObjects, static_cast<int>(i), vNewFires);
}
