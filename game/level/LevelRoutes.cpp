// The level's route questions over its road graph: reachability, the nearest unit of a type, routes
// between objects, to random places and to points, each completed with the approach points of its
// ends.
#include <algorithm>

#include "game/level/LevelWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/road/RoadGameData.h"
#include "game/scene/AppRandom.h"

namespace {
constexpr float kApproachGap = 2.0f;  // units; an approach point this close to the route's end is not added

int RouteFlags(bool bSource, bool bTarget) {
  return (bSource ? cRoadGameData::kPassSources : 0) | (bTarget ? cRoadGameData::kPassTargets : 0);
}

}  // namespace

// The result is a reference to one shared scratch list that the next call clears. Code looping
// over it must not reach CollectKind again, even through a callback. A negative layer means all
// layers; one past the last gives an empty list.
const tObjectList& cLevelWidget::CollectKind(int iType, int iLayer) const {
  m_vScratchObjects.clear();
  if (iLayer >= kSceneLayerCount) return m_vScratchObjects;
  const int iFirst = iLayer < 0 ? 0 : iLayer;
  const int iLast = iLayer < 0 ? kSceneLayerCount - 1 : iLayer;
  for (int i = iFirst; i <= iLast; ++i) {
    for (cObject* pObject : GetLayer(i))
      if (pObject->IsKindOf(iType)) m_vScratchObjects.push_back(pObject);
  }
  return m_vScratchObjects;
}

// Fills two parallel lists: m_vScratchNodes, ascending and without repeats, and m_vScratchUnits
// with the unit for each node. Route queries pass the first to the graph and look the unit up in
// the second.
void cLevelWidget::FindUnitNodes(int iUnitType, const tUnitPredicate& isMatch, int iLayer) const {
  // While candidates are held, the same type and layer reuse the last lists. The predicate isn't
  // compared, so queries under one hold must share it.
  if (m_bHoldCandidates && m_iHeldType == iUnitType && m_iHeldLayer == iLayer) return;
  // A search made without a hold records -1, so a later hold can't mistake its lists for held
  // ones.
  m_iHeldType = m_bHoldCandidates ? iUnitType : -1;
  m_iHeldLayer = iLayer;
  m_vScratchByNode.clear();
  for (cObject* pObject : CollectKind(iUnitType, iLayer)) {
    if (!pObject->IsKindOf(kGameObjectTypeId)) continue;
    auto* pUnit = static_cast<cGameObject*>(pObject);
    if (isMatch && !isMatch(*pUnit)) continue;
    // The list size before this unit's nodes serves as its rank: it never falls from one unit to
    // the next, and all nodes of one unit share it.
    const int iOrder = static_cast<int>(m_vScratchByNode.size());
    for (int iNode : pUnit->RoadNodes()) m_vScratchByNode.push_back({iNode, iOrder, pUnit});
  }
  // By node, in query order within a node (a sort that needs no buffer): the last of each node is
  // the node's candidate.
  std::sort(m_vScratchByNode.begin(), m_vScratchByNode.end(), [](const tNodeCandidate& a, const tNodeCandidate& b) {
    return a.m_iNode != b.m_iNode ? a.m_iNode < b.m_iNode : a.m_iOrder < b.m_iOrder;
  });
  m_vScratchNodes.clear();
  m_vScratchUnits.clear();
  for (size_t i = 0; i < m_vScratchByNode.size(); ++i) {
    // Say A stands on nodes 4 and 7, and B, found later, on 7 and 9. Sorted, node 7 has A then B;
    // A's entry is skipped, leaving nodes 4, 7, 9 with units A, B, B.
    if (i + 1 < m_vScratchByNode.size() && m_vScratchByNode[i + 1].m_iNode == m_vScratchByNode[i].m_iNode) continue;
    m_vScratchNodes.push_back(m_vScratchByNode[i].m_iNode);
    m_vScratchUnits.push_back(m_vScratchByNode[i].m_pUnit);
  }
}

int cLevelWidget::HasUnitRoute(const cGameObject* pTarget, int iUnitType, bool bSource, bool bTarget,
                               const tUnitPredicate& isMatch, int iLayer) const {
  FindUnitNodes(iUnitType, isMatch, iLayer);
  // Tested before the graph and the target, so a lack of units is reported as such even when no
  // route could be asked for.
  if (m_vScratchNodes.empty()) return kReachNoUnit;
  if (!m_pRoadGraph || !pTarget) return kReachNone;
  return m_pRoadGraph->HasRoute(pTarget->RoadNodes(), m_vScratchNodes, RouteFlags(bSource, bTarget)) ? kReachOk
                                                                                                    : kReachNone;
}

bool cLevelWidget::HasRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource, bool bTarget) const {
  if (!m_pRoadGraph || !pFrom || !pTo) return false;
  return m_pRoadGraph->HasRoute(pFrom->RoadNodes(), pTo->RoadNodes(), RouteFlags(bSource, bTarget));
}

std::vector<vec2> cLevelWidget::FindRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource,
                                          bool bTarget) {
  std::vector<vec2> vPoints;
  if (!m_pRoadGraph || !pFrom || !pTo) return vPoints;
  if (m_pRoadGraph->FindRoute(vPoints, pFrom->RoadNodes(), pTo->RoadNodes(), RouteFlags(bSource, bTarget)) < 0)
    return vPoints;
  // A found route may hold no points when both ends share a node; the approach points then make it
  // non-empty.
  return AddRouteEnds(vPoints, pFrom, pTo);
}

std::vector<vec2> cLevelWidget::FindNearestUnitRoute(cGameObject* pTarget, cGameObject** ppUnit, int iUnitType,
                                                     bool bSource, bool bTarget, const tUnitPredicate& isMatch,
                                                     int iLayer) {
  std::vector<vec2> vPoints;
  // Cleared first, so every early return leaves the caller with no unit.
  if (ppUnit) *ppUnit = nullptr;
  if (!m_pRoadGraph || !pTarget) return vPoints;
  FindUnitNodes(iUnitType, isMatch, iLayer);
  if (m_vScratchNodes.empty()) return vPoints;
  const int iReached =
      m_pRoadGraph->FindRoute(vPoints, pTarget->RoadNodes(), m_vScratchNodes, RouteFlags(bSource, bTarget));
  if (iReached < 0) return vPoints;
  // The graph returns the node it reached, and the ascending order from FindUnitNodes makes this
  // search valid. With nodes 4, 7, 9 and 7 reached, the index is 1. The points run from the target
  // to the unit.
  const auto it = std::lower_bound(m_vScratchNodes.begin(), m_vScratchNodes.end(), iReached);
  cGameObject* pUnit = m_vScratchUnits[static_cast<size_t>(it - m_vScratchNodes.begin())];
  AddRouteEnds(vPoints, pTarget, pUnit);
  if (ppUnit) *ppUnit = pUnit;
  return vPoints;
}

std::vector<vec2> cLevelWidget::FindRouteToObject(cGameObject* pObject, int iMaxHops, int iMinHops) {
  std::vector<vec2> vPoints;
  if (!m_pRoadGraph || !pObject) return vPoints;
  // The graph takes the minimum hops before the maximum, the reverse of this method's own
  // parameters.
  if (m_pRoadGraph->FindRandomRoute(vPoints, pObject->RoadNodes(), iMinHops, iMaxHops, GetAppRandomSeed()) <
      0)
    return vPoints;
  return AddRouteEnds(vPoints, pObject, nullptr);
}

std::vector<vec2> cLevelWidget::FindRouteToPoint(cGameObject* pObject, vec2 point, bool bSource, bool bTarget) {
  std::vector<vec2> vPoints;
  if (!m_pRoadGraph || !pObject) return vPoints;
  const int aTarget[1] = {FindNearestNode(point)};
  if (m_pRoadGraph->FindRoute(vPoints, pObject->RoadNodes(), aTarget, RouteFlags(bSource, bTarget)) < 0)
    return vPoints;
  AddRouteEnds(vPoints, pObject, nullptr);
  // The exact point is added without the gap test, so the route ends there however near the last
  // node is.
  vPoints.push_back(point);
  return vPoints;
}

std::vector<int> cLevelWidget::GetRoadPoints(const cGameObject* pObject) const {
  std::vector<int> vNodes;
  vNodes.reserve(32);
  if (m_pRoadGraph && pObject) m_pRoadGraph->FindObjectNodes(vNodes, pObject->GetFrameRect());
  return vNodes;
}

int cLevelWidget::FindNearestNode(vec2 point) const {
  // Without a graph the result is 0, which can't be told from a node index; check the graph first
  // where that matters.
  return m_pRoadGraph ? m_pRoadGraph->FindNearestNode(point) : 0;
}

vec2 cLevelWidget::ConnectToNearestNode(vec2& out, vec2 point) const {
  out = m_pRoadGraph ? m_pRoadGraph->GetNodePosition(FindNearestNode(point)) : vec2();
  return out;
}

int cLevelWidget::AttachToRoad(cGameObject* pObject) {
  if (!m_pRoadGraph || !pObject) return 0;
  std::vector<int> vNodes;
  const int iCount = m_pRoadGraph->FindObjectNodes(vNodes, pObject->GetFrameRect());
  // An object touching no node gets the nearest one, so routes can still start from it. The
  // returned count was taken before this step and doesn't include that node.
  if (vNodes.empty() && m_pRoadGraph->GetNodeCount() > 0)
    vNodes.push_back(FindNearestNode(pObject->GetPosition()));
  pObject->SetRoadNodes(std::move(vNodes));
  return iCount;
}

// Extends the list in place and returns the same list. Either end may be null and then gets no
// approach point.
std::vector<vec2>& cLevelWidget::AddRouteEnds(std::vector<vec2>& vPoints, const cGameObject* pFrom,
                                              const cGameObject* pTo) const {
  if (pFrom) {
    if (vPoints.empty()) {
      vPoints.push_back(pFrom->FindNearest((pTo ? pTo : pFrom)->GetPosition()));
    } else {
      const vec2 approach = pFrom->FindNearest(vPoints.front());
      // The gap is strict: an approach point 2 units away is left out, one 2.5 units away is
      // added.
      if ((approach - vPoints.front()).Length() > kApproachGap) vPoints.insert(vPoints.begin(), approach);
    }
  }
  if (pTo) {
    if (vPoints.empty()) {
      vPoints.push_back(pTo->FindNearest((pFrom ? pFrom : pTo)->GetPosition()));
    } else {
      // With both ends given, the start was handled above, so the list has a point by now and this
      // compares with its last one.
      const vec2 approach = pTo->FindNearest(vPoints.back());
      if ((approach - vPoints.back()).Length() > kApproachGap) vPoints.push_back(approach);
    }
  }
  return vPoints;
}

void cLevelWidget::InvalidateReachability() {
  // The query by kGameObjectTypeId is what permits the cast. MarkRouteCheck runs while the shared
  // list is being walked, so it must not start another object query.
  for (cObject* pObject : CollectKind(kGameObjectTypeId, -1)) static_cast<cGameObject*>(pObject)->MarkRouteCheck();
}

void cLevelWidget::AddRoadObject(cObject* pObject) {
  if (!m_pRoadGraph || !pObject) return;
  m_pRoadGraph->AddBlocker(pObject, pObject->GetFrameRect());
  // Every object is registered as a blocker, but only game objects keep road nodes.
  if (pObject->IsKindOf(kGameObjectTypeId)) AttachToRoad(static_cast<cGameObject*>(pObject));
}

void cLevelWidget::RemoveRoadObject(cObject* pObject) {
  // Only the blocker goes; the nodes stored in the object by AttachToRoad stay as they were.
  if (m_pRoadGraph && pObject) m_pRoadGraph->RemoveBlocker(pObject);
}
