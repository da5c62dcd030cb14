/*
 * Keeps the road nodes with the objects blocking them, links nodes that lie close together, and
 * searches those links breadth first for routes. Nodes are known by their index in m_vNodes;
 * BuildGraph derives the link tables from the positions and must run again after nodes are added,
 * removed or moved singly. A search marks its sources and targets, spreads from the sources and
 * records for each node reached the one it came from, and the route is then read backwards from
 * the target. These marks, the queue and m_iSearchFlags are shared members, so one search
 * overwrites the results of the last.
 */
#include "game/scene/road/RoadGameData.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/util/Log.h"
#include "game/scene/RandomSeed.h"

namespace {

constexpr const char* kSender = "cRoad";
// Distances are compared squared throughout, which saves the square root and gives the same order.
constexpr float kLinkDistanceSquared = cRoadGameData::kLinkDistance * cRoadGameData::kLinkDistance;
constexpr float kNodeRadiusSquared = cRoadGameData::kNodeRadius * cRoadGameData::kNodeRadius;

float DistanceSquared(vec2 a, vec2 b) { return (a - b).LengthSquared(); }

}  // namespace

cRoadGameData::cRoadGameData() {
  m_vNodes.reserve(kReservedNodes);
  m_vReachable.reserve(kReservedNodes);
}

// Answers for the search in progress, as it depends on the flags and on the node's mark. With
// kPassTargets, for instance, a target holding a blocker can be entered, while a blocked node on
// the way to it stays closed. IsAnyBlocked ignores both flags and marks.
bool cRoadGameData::IsBlocked(int iNode) const {
  if (!IsValidNode(iNode, "IsBlocked") || m_vNodes[iNode].m_vBlockers.empty()) return false;
  if (m_iSearchFlags & kIgnoreBlockers) return false;
  const tSearchState state = GetSearchState(iNode);
  return !((m_iSearchFlags & kPassTargets) && state == kStateTarget) &&
         !((m_iSearchFlags & kPassSources) && state == kStateSource);
}

bool cRoadGameData::IsValidNode(int iNode, const char* pOperation) const {
  if (iNode >= 0 && iNode < GetNodeCount()) return true;
  qel::LogWarning(kSender, "%s: no road node %i", pOperation, iNode);
  return false;
}

// Node table.

int cRoadGameData::AddNode(vec2 position) {
  // The new node starts without blockers, even inside the frame of an object registered earlier,
  // and has no links until BuildGraph runs.
  m_vNodes.push_back({position, {}});
  return GetNodeCount() - 1;
}

void cRoadGameData::RemoveNode(int iNode) {
  if (!IsValidNode(iNode, "RemoveNode")) return;
  m_vNodes.erase(m_vNodes.begin() + iNode);
  // Erasing shifts the indices of all later nodes, so the links and search results no longer fit.
  DiscardGraph();
}

void cRoadGameData::RemoveNodes(std::span<const int> nodes) {
  // Marking first means that a node listed twice is removed once, and that the given indices are
  // all read before any of them shifts.
  std::vector<bool> vRemove(m_vNodes.size(), false);
  for (int iNode : nodes) {
    if (IsValidNode(iNode, "RemoveNodes")) vRemove[iNode] = true;
  }
  int iKept = 0;
  for (int i = 0; i < GetNodeCount(); ++i) {
    if (!vRemove[i]) m_vNodes[iKept++] = std::move(m_vNodes[i]);
  }
  // When nothing was removed the indices still hold, so the graph is kept.
  if (iKept == GetNodeCount()) return;
  m_vNodes.resize(iKept);
  DiscardGraph();
}

void cRoadGameData::ClearNodes() {
  m_vNodes.clear();
  DiscardGraph();
}

void cRoadGameData::SetNodePosition(int iNode, vec2 position) {
  // The links are left as BuildGraph found them; the new position affects routes only after the
  // next build. MoveNode works the same way.
  if (IsValidNode(iNode, "SetNodePosition")) m_vNodes[iNode].m_Position = position;
}

void cRoadGameData::MoveNode(int iNode, vec2 delta) {
  if (IsValidNode(iNode, "MoveNode")) m_vNodes[iNode].m_Position += delta;
}

void cRoadGameData::MoveBy(vec2 delta) {
  // All nodes shift alike, so their distances do not change and an existing graph stays right.
  for (tNode& node : m_vNodes) node.m_Position += delta;
}

vec2 cRoadGameData::GetNodePosition(int iNode) const {
  return IsValidNode(iNode, "GetNodePosition") ? m_vNodes[iNode].m_Position : vec2{};
}

rect cRoadGameData::GetNodeRect(int iNode) const {
  if (!IsValidNode(iNode, "GetNodeRect")) return {};
  const vec2 p = m_vNodes[iNode].m_Position;
  return {p.x - kNodeRadius, p.y - kNodeRadius, 2.0f * kNodeRadius, 2.0f * kNodeRadius};
}

void cRoadGameData::AddNodes(std::span<vec2> points, std::vector<int>& vNewNodes) {
  vNewNodes.clear();
  for (vec2& point : points) {
    vNewNodes.push_back(AddNode(point));
    // The caller's points move on after use, so that pasting them again does not land on the same
    // spot. A node copied at p is pasted at p + kPasteOffset the first time, through
    // GetPastePoints, and at p + 2 * kPasteOffset the second.
    point += kPasteOffset;
  }
}

void cRoadGameData::GetPastePoints(std::vector<vec2>& vPoints, std::span<const int> nodes) const {
  vPoints.clear();
  for (int iNode : nodes) {
    if (IsValidNode(iNode, "GetPastePoints")) vPoints.push_back(m_vNodes[iNode].m_Position + kPasteOffset);
  }
}

// Geometry queries.

int cRoadGameData::FindNearestNode(vec2 point) const {
  // An empty table also gives 0, so callers must check the node count first. Among equally near
  // nodes the lowest index wins.
  int iNearest = 0;
  float fNearest = 0.0f;
  for (int i = 0; i < GetNodeCount(); ++i) {
    const float fDistance = DistanceSquared(m_vNodes[i].m_Position, point);
    if (i == 0 || fDistance < fNearest) {
      iNearest = i;
      fNearest = fDistance;
    }
  }
  return iNearest;
}

int cRoadGameData::FindObjectNodes(std::vector<int>& vNodes, const rect& frame) const {
  vNodes.clear();
  for (int i = 0; i < GetNodeCount(); ++i) {
    if (frame.Contains(m_vNodes[i].m_Position)) vNodes.push_back(i);
  }
  // The wider test is a fallback: once one node lies inside the frame, nodes merely near its edge
  // are not added.
  if (vNodes.empty()) FindNodesInRect(vNodes, frame);
  return static_cast<int>(vNodes.size());
}

int cRoadGameData::FindNodesInRect(std::vector<int>& vNodes, const rect& area) const {
  vNodes.clear();
  for (int i = 0; i < GetNodeCount(); ++i) {
    if (IsNearRect(m_vNodes[i].m_Position, area)) vNodes.push_back(i);
  }
  return static_cast<int>(vNodes.size());
}

// Within the radius of the rectangle's nearest point: inside the rectangle grown by the radius, and
// beyond a corner in both directions within the radius of that corner.
bool cRoadGameData::IsNearRect(vec2 point, const rect& area) const {
  // Clamping the point to the rectangle gives its nearest point. For a rectangle at (0, 0) of 100
  // by 50, the point (103, 54) clamps to (100, 50); the squared distance is 9 + 16 = 25, so it is
  // near if the radius is at least 5.
  const vec2 nearest{std::max(area.x, std::min(point.x, area.x + area.w)),
                     std::max(area.y, std::min(point.y, area.y + area.h))};
  return DistanceSquared(point, nearest) <= kNodeRadiusSquared;
}

int cRoadGameData::FindNodeAtPoint(std::vector<int>& vNodes, vec2 point) const {
  vNodes.clear();
  // Searched from the end, so of overlapping nodes the highest index is taken; at most one node is
  // returned.
  for (int i = GetNodeCount() - 1; i >= 0; --i) {
    if (DistanceSquared(m_vNodes[i].m_Position, point) <= kNodeRadiusSquared) {
      vNodes.push_back(i);
      break;
    }
  }
  return static_cast<int>(vNodes.size());
}

bool cRoadGameData::IsNearAnyNode(std::span<const int> nodes, vec2 point) const {
  return std::any_of(nodes.begin(), nodes.end(), [&](int iNode) {
    return IsValidNode(iNode, "IsNearAnyNode") &&
           DistanceSquared(m_vNodes[iNode].m_Position, point) <= kNodeRadiusSquared;
  });
}

int cRoadGameData::CountNodesCloserThanLink(int iNode) const {
  if (!IsValidNode(iNode, "CountNodesCloserThanLink")) return 0;
  int iCount = 0;
  for (int i = 0; i < GetNodeCount(); ++i) {
    // A node at exactly the link distance is not counted here, although BuildGraph does link it.
    if (i != iNode &&
        DistanceSquared(m_vNodes[i].m_Position, m_vNodes[iNode].m_Position) < kLinkDistanceSquared) {
      ++iCount;
    }
  }
  return iCount;
}

// Blockers.

bool cRoadGameData::AddBlocker(const cObject* pObject, const rect& frame) {
  if (!pObject) {
    qel::LogWarning(kSender, "AddBlocker: no object");
    return false;
  }
  // False means that there are no nodes at all; a frame that covers none of the existing nodes
  // still gives true.
  if (m_vNodes.empty()) return false;
  std::vector<int> vCovered;
  FindObjectNodes(vCovered, frame);
  // The object is not searched for first, so registering it twice lists it twice; RemoveBlocker
  // erases all its entries. The nodes are those under the frame given now, so an object that moves
  // must be removed and added again.
  for (int iNode : vCovered) m_vNodes[iNode].m_vBlockers.push_back(pObject);
  return true;
}

void cRoadGameData::RemoveBlocker(const cObject* pObject) {
  for (tNode& node : m_vNodes) std::erase(node.m_vBlockers, pObject);
}

bool cRoadGameData::IsAnyBlocked(std::span<const int> nodes) const {
  return std::any_of(nodes.begin(), nodes.end(), [this](int iNode) { return GetBlockerCount(iNode) > 0; });
}

int cRoadGameData::GetBlockerCount(int iNode) const {
  return IsValidNode(iNode, "GetBlockerCount") ? static_cast<int>(m_vNodes[iNode].m_vBlockers.size()) : 0;
}

// The graph.

void cRoadGameData::BuildGraph() {
  const int iCount = GetNodeCount();
  m_vLinks.clear();
  m_vLinkStart.assign(1, 0);
  m_vLinkStart.reserve(iCount + 1);
  for (int i = 0; i < iCount; ++i) {
    // The descending order decides ties: among routes with equally many hops, a search tries the
    // higher index first.
    for (int j = iCount - 1; j >= 0; --j) {
      if (j != i && DistanceSquared(m_vNodes[i].m_Position, m_vNodes[j].m_Position) <= kLinkDistanceSquared) {
        m_vLinks.push_back(j);
      }
    }
    // The start of the next node is the end of this one; the extra last entry lets GetLinks treat
    // the last node like the others.
    m_vLinkStart.push_back(static_cast<int>(m_vLinks.size()));
  }
  m_vState.assign(iCount, kStateNone);
  m_vPredecessor.assign(iCount, -1);
  m_vQueue.reserve(iCount);
}

// With the tables empty, searches reach nothing until BuildGraph runs again; only a node shared by
// start and target still gives a route.
void cRoadGameData::DiscardGraph() {
  m_vLinks.clear();
  m_vLinkStart.clear();
  m_vState.clear();
  m_vPredecessor.clear();
}

std::span<const int> cRoadGameData::GetLinks(int iNode) const {
  // The span points into m_vLinks, so it must not be kept across BuildGraph or DiscardGraph.
  if (!IsInGraph(iNode)) return {};
  return std::span<const int>(m_vLinks).subspan(m_vLinkStart[iNode],
                                                m_vLinkStart[iNode + 1] - m_vLinkStart[iNode]);
}

bool cRoadGameData::IsLinked(int iNode, int iOther) const {
  const std::span<const int> links = GetLinks(iNode);
  return std::find(links.begin(), links.end(), iOther) != links.end();
}

cRoadGameData::tSearchState cRoadGameData::GetSearchState(int iNode) const {
  return IsInGraph(iNode) ? m_vState[iNode] : kStateNone;
}

int cRoadGameData::GetPredecessor(int iNode) const { return IsInGraph(iNode) ? m_vPredecessor[iNode] : -1; }

// Searches.

void cRoadGameData::MarkNodes(std::span<const int> nodes, tSearchState state) {
  for (int iNode : nodes) {
    if (IsValidNode(iNode, "search") && IsInGraph(iNode)) m_vState[iNode] = state;
  }
}

void cRoadGameData::StartSearch(std::span<const int> sources, std::span<const int> targets) {
  std::fill(m_vState.begin(), m_vState.end(), kStateNone);
  std::fill(m_vPredecessor.begin(), m_vPredecessor.end(), -1);
  // Targets are marked last, so a node that is both source and target counts as a target, which
  // FindPath relies on.
  MarkNodes(sources, kStateSource);
  MarkNodes(targets, kStateTarget);
  m_vQueue.clear();
  for (int iNode : sources) {
    // IsBlocked reads the marks, so this must follow the marking. A blocked source is not queued
    // unless the flags let it pass. Invalid indices were already logged by MarkNodes.
    if (IsInGraph(iNode) && !IsBlocked(iNode)) m_vQueue.push_back(iNode);
  }
}

// Expands the queued sources level by level: hop count 1 for their neighbours. A neighbour is taken
// once, from the first node that reaches it, unless it is a source or blocked; visit(node, hops) then
// either ends the search with that node (answering true) or lets it be expanded in the next level.
template <typename tVisit>
int cRoadGameData::Expand(int iMaxHops, tVisit visit) {
  size_t uLevelBegin = 0;
  for (int iHops = 1; iHops <= iMaxHops && uLevelBegin < m_vQueue.size(); ++iHops) {
    // Fixed before the level is expanded, as the nodes appended below belong to the next hop. In a
    // row 0-1-2 with source 0, the first level queues node 1 and the second takes node 2.
    const size_t uLevelEnd = m_vQueue.size();
    for (size_t q = uLevelBegin; q < uLevelEnd; ++q) {
      // The queue is read by index because push_back below may move its storage.
      const int iNode = m_vQueue[q];
      for (int iNext : GetLinks(iNode)) {
        if (m_vState[iNext] == kStateSource || m_vPredecessor[iNext] >= 0 || IsBlocked(iNext)) continue;
        // Recorded before the visit, since a visit that ends the search needs the chain complete
        // up to this node.
        m_vPredecessor[iNext] = iNode;
        if (visit(iNext, iHops)) return iNext;
        m_vQueue.push_back(iNext);
      }
    }
    uLevelBegin = uLevelEnd;
  }
  return -1;
}

int cRoadGameData::FindPath(std::span<const int> sources, std::span<const int> targets) {
  StartSearch(sources, targets);
  // A source that is also a target is reached without a step (and must not be reached back from
  // its own neighbours, which would close its predecessor chain into a loop).
  for (int iNode : m_vQueue) {
    if (m_vState[iNode] == kStateTarget) return iNode;
  }
  // Levels are expanded in order, so the first target met has the fewest hops, which need not be
  // the shortest distance.
  return Expand(INT_MAX, [this](int iNode, int) { return m_vState[iNode] == kStateTarget; });
}

void cRoadGameData::FindReachable(std::vector<int>& vNodes, std::span<const int> sources, int iMinHops,
                                  int iMaxHops) {
  vNodes.clear();
  vNodes.reserve(kReservedNodes);
  StartSearch(sources, {});
  Expand(iMaxHops, [&](int iNode, int iHops) {
    // Nodes nearer than iMinHops are left out of the result but still expanded, as the way to
    // farther ones leads through them. The sources themselves are never reported.
    if (iHops >= iMinHops) vNodes.push_back(iNode);
    return false;
  });
}

int cRoadGameData::FindSharedNode(std::span<const int> from, std::span<const int> to) const {
  for (int iNode : from) {
    if (iNode >= 0 && iNode < GetNodeCount() && std::find(to.begin(), to.end(), iNode) != to.end())
      return iNode;
  }
  return -1;
}

int cRoadGameData::FindPathWithFlags(std::span<const int> from, std::span<const int> to, int iFlags) {
  const int iSavedFlags = m_iSearchFlags;
  // The flags are added to those already set, and must be restored on the way out or they would
  // alter later searches.
  m_iSearchFlags |= iFlags;
  const int iTarget = FindPath(from, to);
  m_iSearchFlags = iSavedFlags;
  return iTarget;
}

// Visits the target first and a source last, whose predecessor is -1. It reads the marks of the
// latest search, so no other search may run in between.
template <typename tVisit>
void cRoadGameData::WalkBack(int iTarget, tVisit visit) const {
  // A chain never holds more nodes than the graph; the bound only guards against a broken chain.
  int iSteps = GetGraphNodeCount();
  for (int iNode = iTarget; iNode >= 0 && iSteps-- > 0; iNode = m_vPredecessor[iNode]) visit(iNode);
}

// The walk goes from the target back to the source, so the last blocked node met is the one nearest
// to the start.
int cRoadGameData::FindBlockingNode(int iTarget) const {
  int iBlocking = -1;
  WalkBack(iTarget, [&](int iNode) {
    // With blockers on nodes 1 and 2 of a route 0-1-2-3, the walk meets 2 and then 1, so 1 is the
    // answer. A blocked source can be the answer too.
    if (IsBlocked(iNode)) iBlocking = iNode;
  });
  return iBlocking;
}

void cRoadGameData::AppendRoutePoints(std::vector<vec2>& vPoints, int iTarget, int iFlags) const {
  const size_t uFirst = vPoints.size();
  WalkBack(iTarget, [&](int iNode) {
    // Ends that may be passed while blocked are left out of the route. For 0-1-2 with kPassTargets
    // the points are those of 0 and 1; with both flags, a route between two neighbours is found
    // but has no points.
    const bool bLeftOut = (iNode == iTarget && (iFlags & kPassTargets)) ||
                          (m_vPredecessor[iNode] < 0 && (iFlags & kPassSources));
    if (!bLeftOut) vPoints.push_back(m_vNodes[iNode].m_Position);
  });
  // The points were collected from target to source; only those appended here are turned round.
  std::reverse(vPoints.begin() + static_cast<std::ptrdiff_t>(uFirst), vPoints.end());
}

bool cRoadGameData::HasRoute(std::span<const int> from, std::span<const int> to, int iFlags) {
  if (m_vNodes.empty()) return false;
  // A shared node counts as a route even when it is blocked or the graph is not built.
  if (FindSharedNode(from, to) >= 0) return true;
  return FindPathWithFlags(from, to, iFlags) >= 0;
}

int cRoadGameData::FindRoute(std::vector<vec2>& vPoints, std::span<const int> from, std::span<const int> to,
                             int iFlags, int* pBlockingNode) {
  vPoints.clear();
  if (pBlockingNode) *pBlockingNode = -1;
  if (m_vNodes.empty()) return -1;
  // The start already touches the target: the node is returned with vPoints empty, so callers must
  // judge success by the return value and not by the points.
  if (const int iShared = FindSharedNode(from, to); iShared >= 0) return iShared;

  if (const int iTarget = FindPathWithFlags(from, to, iFlags); iTarget >= 0) {
    AppendRoutePoints(vPoints, iTarget, iFlags);
    return iTarget;
  }
  if (pBlockingNode) {
    // The route that ignores blocking, judged under the caller's flags.
    const int iSavedFlags = m_iSearchFlags;
    m_iSearchFlags = iSavedFlags | iFlags | kIgnoreBlockers;
    const int iOpenTarget = FindPath(from, to);
    // kIgnoreBlockers must be off again before FindBlockingNode, or IsBlocked would deny every
    // blocker on the path just found. The marks of that search are still needed and are left
    // untouched.
    m_iSearchFlags = iSavedFlags | iFlags;
    // If even the open search fails, the nodes are not connected and the blocking node stays -1.
    if (iOpenTarget >= 0) *pBlockingNode = FindBlockingNode(iOpenTarget);
    m_iSearchFlags = iSavedFlags;
  }
  return -1;
}

int cRoadGameData::FindRandomRoute(std::vector<vec2>& vPoints, std::span<const int> from, int iMinHops,
                                   int iMaxHops, std::uint32_t& uRandomSeed) {
  vPoints.clear();
  // Sources are never reported as reachable, so a minimum below 1 hop is refused.
  if (m_vNodes.empty() || iMinHops < 1 || iMaxHops < iMinHops) return -1;
  FindReachable(m_vReachable, from, iMinHops, iMaxHops);
  const int iCount = static_cast<int>(m_vReachable.size());
  if (iCount == 0) return -1;
  // A single candidate is taken without a draw, which leaves the seed unchanged.
  const int iChosen = m_vReachable[iCount == 1 ? 0 : DrawRandom15(uRandomSeed) % iCount];
  // The same sources are searched again under the same flags, so the chosen node is reached in the
  // same number of hops. No end is left out: a route of 3 hops gives 4 points.
  return FindRoute(vPoints, from, std::span<const int>(&iChosen, 1), 0);
}
