#pragma once
// The road graph of a level: the road nodes the designer placed, the links between nodes that lie
// within 48 units of each other, the objects blocking nodes, and the breadth-first route searches
// over unblocked nodes. Units, vehicles and animals walk the routes it gives.
//
// Links are made by BuildGraph only: nodes added after the last build are outside the graph (no
// search reaches them), moved nodes keep their old links, and removing nodes discards the graph,
// so searches find nothing until the next build.
#include <cstdint>
#include <span>
#include <vector>

#include "game/scene/Rect.h"
#include "game/scene/Vec2.h"

class cObject;  // blockers are only stored and compared, never used

class cRoadGameData {
 public:
  static constexpr int kReservedNodes = 256;         // nodes (and reachable nodes) with room reserved
  static constexpr float kLinkDistance = 48.0f;      // units; nodes this close or closer are linked
  static constexpr float kNodeRadius = 24.0f;        // units; a node's reach for picking and covering
  static constexpr vec2 kPasteOffset{10.0f, 10.0f};  // units; each paste lands this far from the last

  // Search flags, added to the graph's own for one search.
  static constexpr int kIgnoreBlockers = 1;  // no node counts as blocked
  static constexpr int kPassTargets = 2;     // target nodes never count as blocked; left out of routes
  static constexpr int kPassSources = 4;     // source nodes never count as blocked; left out of routes

  // Search state of a graph node during and after a search.
  enum tSearchState : std::int8_t { kStateNone = 0, kStateSource = 1, kStateTarget = 2 };

  cRoadGameData();
  cRoadGameData(const cRoadGameData&) = delete;
  cRoadGameData& operator=(const cRoadGameData&) = delete;
  virtual ~cRoadGameData() = default;

  // Whether searches must go around the node: false under flag 1, for a target under flag 2 and for a
  // source under flag 4 (as marked by the last search); otherwise whether the node has blockers.
  virtual bool IsBlocked(int iNode) const;

  // Node table. Indices out of range are logged and change nothing.
  int GetNodeCount() const { return static_cast<int>(m_vNodes.size()); }
  int AddNode(vec2 position);                    // returns the new node's index
  void RemoveNode(int iNode);                    // later nodes move down by one index
  void RemoveNodes(std::span<const int> nodes);  // keeps the nodes not listed, in their order
  void ClearNodes();
  void SetNodePosition(int iNode, vec2 position);
  void MoveNode(int iNode, vec2 delta);
  void MoveBy(vec2 delta);                // every node
  vec2 GetNodePosition(int iNode) const;  // (0, 0) out of range
  rect GetNodeRect(int iNode) const;      // the square of the node's radius; a zero rectangle out of range
  // Adds a node at each point, lists the new indices and moves each point by the paste offset.
  void AddNodes(std::span<vec2> points, std::vector<int>& vNewNodes);
  // The listed nodes' positions moved by the paste offset; indices out of range are skipped.
  void GetPastePoints(std::vector<vec2>& vPoints, std::span<const int> nodes) const;

  // Geometry queries; output lists are replaced and the count returned.
  int FindNearestNode(vec2 point) const;  // lower index on equal distance; 0 without nodes
  // The nodes strictly inside the frame; when there are none, the nodes near it.
  int FindObjectNodes(std::vector<int>& vNodes, const rect& frame) const;
  // The nodes within a node's radius of the rectangle (its corners rounded by that radius).
  int FindNodesInRect(std::vector<int>& vNodes, const rect& area) const;
  // The highest-indexed node within a node's radius of the point (none or one entry).
  int FindNodeAtPoint(std::vector<int>& vNodes, vec2 point) const;
  bool IsNearAnyNode(std::span<const int> nodes, vec2 point) const;  // indices out of range skipped
  int CountNodesCloserThanLink(int iNode) const;  // other nodes strictly closer than the link distance

  // Blockers: a node is blocked while some object is registered on it.
  // Registers the object on the nodes its frame covers (FindObjectNodes); false without nodes.
  bool AddBlocker(const cObject* pObject, const rect& frame);
  void RemoveBlocker(const cObject* pObject);           // from every node
  bool IsAnyBlocked(std::span<const int> nodes) const;  // whether a listed node has blockers
  int GetBlockerCount(int iNode) const;

  // Rebuilds the links from the current node positions; quadratic in the node count.
  void BuildGraph();
  int GetGraphNodeCount() const { return static_cast<int>(m_vState.size()); }  // nodes at the last build
  // A graph node's neighbours, highest index first: the order in which searches try them.
  std::span<const int> GetLinks(int iNode) const;
  bool IsLinked(int iNode, int iOther) const;

  int GetSearchFlags() const { return m_iSearchFlags; }
  void SetSearchFlags(int iFlags) { m_iSearchFlags = iFlags; }
  tSearchState GetSearchState(int iNode) const;
  int GetPredecessor(int iNode) const;  // after a search: the node it was reached from, or -1

  // Breadth-first search from every unblocked source at once under the current flags; returns the
  // first target reached (-1 for none). Predecessors lead back from it to its source. An unblocked
  // source that is also a target is returned at once.
  int FindPath(std::span<const int> sources, std::span<const int> targets);
  // The nodes reached at hop counts minimum .. maximum from the sources, in the order reached.
  void FindReachable(std::vector<int>& vNodes, std::span<const int> sources, int iMinHops, int iMaxHops);

  // Route searches with extra flags for the search. A node in both lists is a route of its own.
  bool HasRoute(std::span<const int> from, std::span<const int> to, int iFlags);
  // Fills the route's node positions in walking order (without the source under flag 4, without the
  // target under flag 2) and returns the target reached, or -1. A node in both lists gives itself and
  // no points. With no route and a blocking node asked for: the blocked node of the route that ignores
  // blocking nearest to its start, or -1 when even that route does not exist.
  int FindRoute(std::vector<vec2>& vPoints, std::span<const int> from, std::span<const int> to, int iFlags,
                int* pBlockingNode = nullptr);
  // A route to a node picked with the seed among those between the minimum (at least 1) and maximum
  // hops away; -1 with no points when there is none. One candidate is taken without drawing.
  int FindRandomRoute(std::vector<vec2>& vPoints, std::span<const int> from, int iMinHops, int iMaxHops,
                      std::uint32_t& uRandomSeed);

 private:
  struct tNode {
    vec2 m_Position;
    std::vector<const cObject*> m_vBlockers;
  };

  bool IsValidNode(int iNode, const char* pOperation) const;
  bool IsInGraph(int iNode) const { return iNode >= 0 && iNode < GetGraphNodeCount(); }
  void DiscardGraph();
  int FindSharedNode(std::span<const int> from, std::span<const int> to) const;
  // Clears every node's search state and predecessor, marks the listed nodes with the state and
  // queues the unblocked sources.
  void StartSearch(std::span<const int> sources, std::span<const int> targets);
  void MarkNodes(std::span<const int> nodes, tSearchState state);
  template <typename tVisit>
  int Expand(int iMaxHops, tVisit visit);
  int FindPathWithFlags(std::span<const int> from, std::span<const int> to, int iFlags);
  // Calls visit(node) along the predecessor chain, from the target back to its source.
  template <typename tVisit>
  void WalkBack(int iTarget, tVisit visit) const;
  int FindBlockingNode(int iTarget) const;
  void AppendRoutePoints(std::vector<vec2>& vPoints, int iTarget, int iFlags) const;
  bool IsNearRect(vec2 point, const rect& area) const;

  std::vector<tNode> m_vNodes;
  // The graph of the last build: node i's neighbours are m_vLinks[m_vLinkStart[i] .. m_vLinkStart[i + 1]).
  std::vector<int> m_vLinkStart;
  std::vector<int> m_vLinks;
  int m_iSearchFlags = 0;
  // Search scratch, sized by the build and reused by every search.
  std::vector<tSearchState> m_vState;
  std::vector<int> m_vPredecessor;
  std::vector<int> m_vQueue;      // the sources, then every node in the order reached
  std::vector<int> m_vReachable;  // candidates of a random route
};
