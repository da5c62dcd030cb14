/*
 * Tests the road graph from linking nodes up to routes, random destinations and blocking objects.
 * Nodes are added first; BuildGraph then links those at most 48 units apart, and searches walk the
 * links of the last build. Objects registered on nodes close them to a search unless its flags let
 * them through: 1 ignores blockers, 2 passes blocked targets and 4 blocked sources. Many tests use
 * a chain of nodes 40 units apart, where the hops between two nodes equal the difference of their
 * indices. Tables that block different nodes per case build a fresh road each time, since blockers
 * stay until removed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/scene/road/RoadGameData.h"

namespace {

using tLinks = std::set<std::pair<int, int>>;

// Stand-ins for the objects that block nodes: the road only stores and compares their addresses.
alignas(8) char g_Objects[4];
// The index has to stay within 0 to 3, the size of g_Objects. The result must not be dereferenced,
// as no cObject lives there.
const cObject* Object(int i) { return reinterpret_cast<const cObject*>(&g_Objects[i]); }

// Builds after the last node is added, because a node added later has no links until the next
// build.
void AddAndBuild(cRoadGameData& road, const std::vector<vec2>& vNodes) {
  for (vec2 node : vNodes) road.AddNode(node);
  road.BuildGraph();
}

// Nodes 40 units apart along the x axis: each is linked to its neighbours only.
void BuildChain(cRoadGameData& road, int iCount) {
  // One step of 40 is within the link distance of 48 and two steps, 80, are beyond it.
  for (int i = 0; i < iCount; ++i) road.AddNode({40.0f * static_cast<float>(i), 100.0f});
  road.BuildGraph();
}

// Repeats the position formula of BuildChain, so the two have to change together.
vec2 ChainPoint(int i) { return {40.0f * static_cast<float>(i), 100.0f}; }

std::vector<vec2> ChainPoints(std::initializer_list<int> nodes) {
  std::vector<vec2> vPoints;
  for (int i : nodes) vPoints.push_back(ChainPoint(i));
  return vPoints;
}

// Uses the node's own rectangle, 24 units to each side, as the object's frame. On a chain the
// neighbours are 40 away and stay free; on denser roads they can be blocked too.
void Block(cRoadGameData& road, int iNode, int iObject = 0) {
  // A failed ASSERT returns from this helper only, and the calling test runs on.
  ASSERT_TRUE(road.AddBlocker(Object(iObject), road.GetNodeRect(iNode)));
  ASSERT_GT(road.GetBlockerCount(iNode), 0);
}

// Collects the links as pairs with the lower index first, so a link appears once and the set can
// be compared with a table.
tLinks AllLinks(const cRoadGameData& road) {
  tLinks links;
  for (int i = 0; i < road.GetNodeCount(); ++i) {
    for (int j : road.GetLinks(i)) {
      // Checked before the filter below, so a link stored on one side only is reported whichever
      // side that is.
      EXPECT_TRUE(road.IsLinked(j, i)) << "links go both ways: " << i << " " << j;
      if (i < j) links.insert({i, j});
    }
  }
  return links;
}

TEST(RoadGameData, NodesWithin48UnitsAreLinked) {
  struct tCase {
    const char* pName;
    std::vector<vec2> vNodes;
    tLinks links;
  };
  // The limit is inclusive and measured in a straight line: 33.9 on both axes is about 47.94 and
  // links, 34 is about 48.08 and does not. In the case with negative coordinates nodes 1 and 2
  // differ by 40 and 48, about 62.5 apart, so they have no link.
  const std::vector<tCase> kCases = {
      {"chain at 0, 40, 80", {{0, 0}, {40, 0}, {80, 0}}, {{0, 1}, {1, 2}}},
      {"exactly 48 apart", {{0, 0}, {48, 0}}, {{0, 1}}},
      {"48.01 apart", {{0, 0}, {48.01f, 0}}, {}},
      {"48 apart vertically", {{100, 200}, {100, 248}}, {{0, 1}}},
      {"diagonal just within", {{0, 0}, {33.9f, 33.9f}}, {{0, 1}}},
      {"diagonal just beyond", {{0, 0}, {34, 34}}, {}},
      {"on the same spot", {{5, 5}, {5, 5}}, {{0, 1}}},
      {"negative coordinates", {{-100, -100}, {-60, -100}, {-100, -148}}, {{0, 1}, {0, 2}}},
      {"one node", {{0, 0}}, {}},
  };
  for (const tCase& c : kCases) {
    cRoadGameData road;
    AddAndBuild(road, c.vNodes);
    // An isolated node has no links to show, so the count is what proves it entered the graph.
    EXPECT_EQ(road.GetGraphNodeCount(), static_cast<int>(c.vNodes.size())) << c.pName;
    EXPECT_EQ(AllLinks(road), c.links) << c.pName;
  }
}

TEST(RoadGameData, NeighboursAreListedFromTheHighestIndex) {
  cRoadGameData road;
  AddAndBuild(road, {{0, 0}, {30, 0}, {0, 30}, {-30, 0}});
  // Searches try neighbours in this order, which settles ties between equally short routes.
  EXPECT_EQ(std::vector<int>(road.GetLinks(0).begin(), road.GetLinks(0).end()), (std::vector<int>{3, 2, 1}));
  // Node 1 is about 42.4 from node 2 but 60 from node 3, so 3 is missing here.
  EXPECT_EQ(std::vector<int>(road.GetLinks(1).begin(), road.GetLinks(1).end()), (std::vector<int>{2, 0}));
  // Indices past the end or below 0 give an empty list.
  EXPECT_TRUE(road.GetLinks(4).empty());
  EXPECT_TRUE(road.GetLinks(-1).empty());
}

TEST(RoadGameData, FindPathLeavesThePredecessorChain) {
  cRoadGameData road;
  BuildChain(road, 3);
  const std::vector<int> vFrom{0}, vTo{2};
  // The answer is the target reached. The route is read backwards from it, 2 to 1 to 0, where -1
  // marks the start.
  EXPECT_EQ(road.FindPath(vFrom, vTo), 2);
  EXPECT_EQ(road.GetPredecessor(2), 1);
  EXPECT_EQ(road.GetPredecessor(1), 0);
  EXPECT_EQ(road.GetPredecessor(0), -1);
  // The search marks the listed nodes as sources or targets, and the pass flags work on these
  // marks.
  EXPECT_EQ(road.GetSearchState(0), cRoadGameData::kStateSource);
  EXPECT_EQ(road.GetSearchState(1), cRoadGameData::kStateNone);
  EXPECT_EQ(road.GetSearchState(2), cRoadGameData::kStateTarget);

  Block(road, 1);
  EXPECT_EQ(road.FindPath(vFrom, vTo), -1);
  // Both outputs start with foreign values, to show that a failed search empties the points and
  // still writes the node it blames.
  std::vector<vec2> vPoints{{1, 1}};
  int iBlocking = 99;
  EXPECT_EQ(road.FindRoute(vPoints, vFrom, vTo, 0, &iBlocking), -1);
  EXPECT_EQ(iBlocking, 1);
  EXPECT_TRUE(vPoints.empty());
  // The output for the blamed node may be left out.
  EXPECT_EQ(road.FindRoute(vPoints, vFrom, vTo, 0), -1);
}

TEST(RoadGameData, RouteFlagsLeaveOutTheEnds) {
  struct tCase {
    int iFlags;
    std::vector<vec2> vPoints;
  };
  const std::vector<tCase> kCases = {
      {0, ChainPoints({0, 1, 2})},
      {cRoadGameData::kIgnoreBlockers, ChainPoints({0, 1, 2})},
      {cRoadGameData::kPassTargets, ChainPoints({0, 1})},
      {cRoadGameData::kPassSources, ChainPoints({1, 2})},
      {cRoadGameData::kPassTargets | cRoadGameData::kPassSources, ChainPoints({1})},
  };
  cRoadGameData road;
  BuildChain(road, 3);
  // The returned target stays 2 even where the flags drop its point from the route.
  for (const tCase& c : kCases) {
    std::vector<vec2> vPoints;
    EXPECT_EQ(road.FindRoute(vPoints, std::vector<int>{0}, std::vector<int>{2}, c.iFlags), 2) << c.iFlags;
    EXPECT_EQ(vPoints, c.vPoints) << "flags " << c.iFlags;
  }
  // A single link with both ends left out: the route exists but has no points.
  std::vector<vec2> vPoints;
  // 6 is kPassTargets and kPassSources together. Success shows in the returned index, not in the
  // number of points.
  EXPECT_EQ(road.FindRoute(vPoints, std::vector<int>{0}, std::vector<int>{1}, 6), 1);
  EXPECT_TRUE(vPoints.empty());
}

// Chain 0-1-2-3-4 with some nodes blocked: what each search answers and which node it blames.
TEST(RoadGameData, BlockedNodesAndFlagsTable) {
  struct tCase {
    const char* pName;
    std::vector<int> vBlocked, vFrom, vTo;
    int iFlags;
    int iResult;
    int iBlocking;
  };
  // The blamed node is the first blocked one on the way from the start: with 1 and 3 blocked,
  // going from 0 to 4 blames 1 and going from 4 to 0 blames 3. A blocked source is neither a start
  // nor a passage for another source: from 3 and 0 with 3 blocked, node 4 is out of reach until
  // flag 4 passes sources.
  const std::vector<tCase> kCases = {
      {"open road", {}, {0}, {4}, 0, 4, -1},
      {"middle blocked", {1}, {0}, {2}, 0, -1, 1},
      {"two blocked: the one nearest the start", {1, 3}, {0}, {4}, 0, -1, 1},
      {"two blocked, walked the other way", {1, 3}, {4}, {0}, 0, -1, 3},
      {"target blocked", {2}, {0}, {2}, 0, -1, 2},
      {"target blocked, targets pass", {2}, {0}, {2}, 2, 2, -1},
      {"target blocked, only sources pass", {2}, {0}, {2}, 4, -1, 2},
      {"source blocked", {0}, {0}, {2}, 0, -1, 0},
      {"source blocked, sources pass", {0}, {0}, {2}, 4, 2, -1},
      {"source blocked, only targets pass", {0}, {0}, {2}, 2, -1, 0},
      {"both ends blocked, both pass", {0, 2}, {0}, {2}, 6, 2, -1},
      {"ends pass, the middle does not", {0, 1, 2}, {0}, {2}, 6, -1, 1},
      {"blocking ignored", {1, 2, 3}, {0}, {4}, 1, 4, -1},
      {"one of two sources blocked", {0}, {0, 4}, {2}, 0, 2, -1},
      {"blocked source is no way through", {3}, {3, 0}, {4}, 0, -1, 3},
      {"blocked source passes under flag 4", {3}, {3, 0}, {4}, 4, 4, -1},
  };
  for (const tCase& c : kCases) {
    cRoadGameData road;
    BuildChain(road, 5);
    for (int iNode : c.vBlocked) Block(road, iNode);
    std::vector<vec2> vPoints;
    // 99 is neither a node of this road nor -1, so an output left unwritten fails the case.
    int iBlocking = 99;
    EXPECT_EQ(road.FindRoute(vPoints, c.vFrom, c.vTo, c.iFlags, &iBlocking), c.iResult) << c.pName;
    EXPECT_EQ(iBlocking, c.iBlocking) << c.pName;
    // This holds because the successful cases keep at least one point; flag 6 on a single link
    // would not.
    EXPECT_EQ(vPoints.empty(), c.iResult < 0) << c.pName;
    EXPECT_EQ(road.HasRoute(c.vFrom, c.vTo, c.iFlags), c.iResult >= 0) << c.pName;
    // The flags passed to a search last for that call, and the road's own flags are 0 again
    // afterwards.
    EXPECT_EQ(road.GetSearchFlags(), 0) << c.pName;
  }
}

TEST(RoadGameData, SeveralStartNodes) {
  struct tCase {
    const char* pName;
    std::vector<int> vFrom, vTo;
    int iResult;
    std::vector<vec2> vPoints;
  };
  // Sources enter the search in list order and neighbours from the highest index. From 2 the
  // targets 0 and 4 are both two hops away, but 3 is tried before 1, so 4 is reached first.
  // Listing a source repeatedly changes nothing.
  const std::vector<tCase> kCases = {
      {"equal distance: the first source wins", {0, 4}, {2}, 2, ChainPoints({0, 1, 2})},
      {"equal distance, sources the other way", {4, 0}, {2}, 2, ChainPoints({4, 3, 2})},
      {"the nearer source wins", {0, 3}, {4}, 4, ChainPoints({3, 4})},
      {"the nearest of several targets", {1}, {4, 0}, 0, ChainPoints({1, 0})},
      {"equal targets: the higher neighbour first", {2}, {0, 4}, 4, ChainPoints({2, 3, 4})},
      {"duplicate sources", {0, 0, 0}, {2}, 2, ChainPoints({0, 1, 2})},
  };
  for (const tCase& c : kCases) {
    cRoadGameData road;
    BuildChain(road, 5);
    std::vector<vec2> vPoints;
    EXPECT_EQ(road.FindRoute(vPoints, c.vFrom, c.vTo, 0), c.iResult) << c.pName;
    EXPECT_EQ(vPoints, c.vPoints) << c.pName;
  }
}

TEST(RoadGameData, NeighbourOrderBreaksTiesBetweenRoutes) {
  // A diamond: from 0 both 1 and 2 lead to 3; 2 has the higher index and is tried first.
  cRoadGameData road;
  // The four sides are about 44.7 long and linked, while 0 and 3 are 80 apart, so both routes have
  // two links.
  AddAndBuild(road, {{0, 0}, {40, 20}, {40, -20}, {80, 0}});
  std::vector<vec2> vPoints;
  EXPECT_EQ(road.FindRoute(vPoints, std::vector<int>{0}, std::vector<int>{3}, 0), 3);
  EXPECT_EQ(vPoints, (std::vector<vec2>{{0, 0}, {40, -20}, {80, 0}}));
}

TEST(RoadGameData, UnreachableTarget) {
  cRoadGameData road;
  AddAndBuild(road, {{0, 0}, {40, 0}, {500, 0}});
  std::vector<vec2> vPoints;
  int iBlocking = 99;
  EXPECT_EQ(road.FindRoute(vPoints, std::vector<int>{0}, std::vector<int>{2}, 0, &iBlocking), -1);
  // A gap in the links stops this search and not a blocker, so no node is blamed.
  EXPECT_EQ(iBlocking, -1);
  // 7 sets all three flags; they lift blocks but can't bridge a missing link.
  EXPECT_FALSE(road.HasRoute(std::vector<int>{0}, std::vector<int>{2}, 7));
  EXPECT_EQ(road.GetSearchFlags(), 0);
}

TEST(RoadGameData, EmptyRoad) {
  cRoadGameData road;
  road.BuildGraph();
  const std::vector<int> vZero{0};
  std::vector<vec2> vPoints{{1, 1}};
  int iBlocking = 99;
  EXPECT_EQ(road.FindRoute(vPoints, vZero, vZero, 0, &iBlocking), -1);
  EXPECT_EQ(iBlocking, -1);
  EXPECT_TRUE(vPoints.empty());
  EXPECT_FALSE(road.HasRoute(vZero, vZero, 0));
  EXPECT_EQ(road.FindPath(vZero, vZero), -1);
  std::uint32_t uSeed = 5;
  EXPECT_EQ(road.FindRandomRoute(vPoints, vZero, 1, 2, uSeed), -1);
  // Without candidates nothing is drawn, so the seed keeps its value.
  EXPECT_EQ(uSeed, 5u);
  std::vector<int> vNodes{3};
  road.FindReachable(vNodes, vZero, 1, 3);
  EXPECT_TRUE(vNodes.empty());
  // 0 is also the answer when a first node exists and is nearest, so the result alone doesn't tell
  // an empty road apart.
  EXPECT_EQ(road.FindNearestNode({10, 10}), 0);
  // This fails because the road has no nodes; on a road with nodes, a frame that covers none of
  // them still succeeds.
  EXPECT_FALSE(road.AddBlocker(Object(0), {0, 0, 100, 100}));
  EXPECT_EQ(road.GetNodePosition(0), vec2{});
  EXPECT_EQ(road.GetNodeRect(0), rect{});
  EXPECT_EQ(road.FindNodeAtPoint(vNodes, {0, 0}), 0);
  EXPECT_EQ(road.FindObjectNodes(vNodes, {0, 0, 10, 10}), 0);
  EXPECT_FALSE(road.IsBlocked(0));
  EXPECT_FALSE(road.IsAnyBlocked(vZero));
}

TEST(RoadGameData, ANodeInBothListsIsARouteOfItsOwn) {
  cRoadGameData road;
  for (int i = 0; i < 3; ++i) road.AddNode(ChainPoint(i));
  // Before any build, and while the node is blocked.
  Block(road, 1);
  std::vector<vec2> vPoints{{1, 1}};
  // Node 1 is in both lists and answers the search before links or blockers count. There is no way
  // to walk, so the points are emptied.
  EXPECT_EQ(road.FindRoute(vPoints, std::vector<int>{2, 1}, std::vector<int>{0, 1}, 0), 1);
  EXPECT_TRUE(vPoints.empty());
  EXPECT_TRUE(road.HasRoute(std::vector<int>{1}, std::vector<int>{1}, 0));
  // An index out of range is not a node, in both lists or not.
  EXPECT_EQ(road.FindRoute(vPoints, std::vector<int>{7}, std::vector<int>{7}, 0), -1);
  EXPECT_FALSE(road.HasRoute(std::vector<int>{-1}, std::vector<int>{-1}, 0));
}

TEST(RoadGameData, FindPathReturnsASourceThatIsAlsoATarget) {
  cRoadGameData road;
  BuildChain(road, 3);
  EXPECT_EQ(road.FindPath(std::vector<int>{1}, std::vector<int>{1}), 1);
  EXPECT_EQ(road.GetPredecessor(1), -1);
  // Two nodes naming each other as predecessor would make the walk back endless. The inner call
  // can give -1, so the outer one has to accept that index too.
  for (int i = 0; i < 3; ++i) EXPECT_NE(road.GetPredecessor(road.GetPredecessor(i)), i) << "no loop at " << i;
}

TEST(RoadGameData, SearchesUseTheLinksOfTheLastBuild) {
  cRoadGameData road;
  BuildChain(road, 2);
  std::vector<vec2> vPoints;
  const std::vector<int> vFrom{0}, vToNew{2};

  // A node added after the build is outside the graph until the next build.
  road.AddNode(ChainPoint(2));
  EXPECT_EQ(road.GetGraphNodeCount(), 2);
  // 2 is a valid node number here but has no place in the graph yet.
  EXPECT_EQ(road.FindRoute(vPoints, vFrom, vToNew, 0), -1);
  road.BuildGraph();
  EXPECT_EQ(road.FindRoute(vPoints, vFrom, vToNew, 0), 2);

  // A moved node keeps its links (its route points follow it) until the next build.
  road.MoveNode(1, {0, 100});
  EXPECT_EQ(road.FindRoute(vPoints, vFrom, vToNew, 0), 2);
  // Points come from the current positions: (40, 100) moved by (0, 100).
  EXPECT_EQ(vPoints[1], (vec2{40, 200}));
  road.BuildGraph();
  // Node 1 now lies about 107.7 from both neighbours, so the rebuild breaks the chain.
  EXPECT_EQ(road.FindRoute(vPoints, vFrom, vToNew, 0), -1);
  // Puts node 1 back in line for the removal steps below.
  road.MoveNode(1, {0, -100});
  road.BuildGraph();

  // Removing nodes renumbers them: the graph is discarded until the next build.
  road.RemoveNode(2);
  EXPECT_EQ(road.GetGraphNodeCount(), 0);
  // Nodes 0 and 1 still exist and lie within reach, but without a graph there is nothing to
  // search.
  EXPECT_EQ(road.FindRoute(vPoints, vFrom, std::vector<int>{1}, 0), -1);
  road.BuildGraph();
  EXPECT_EQ(road.FindRoute(vPoints, vFrom, std::vector<int>{1}, 0), 1);
  road.RemoveNodes(std::vector<int>{9});  // nothing removed: the graph stays
  EXPECT_EQ(road.GetGraphNodeCount(), 2);
  road.ClearNodes();
  EXPECT_EQ(road.GetGraphNodeCount(), 0);
}

TEST(RoadGameData, FindReachableTable) {
  struct tCase {
    int iMin, iMax;
    std::vector<int> vBlocked;
    std::vector<int> vNodes;
  };
  // Cases give minimum hops, maximum hops, blocked nodes and the expected nodes. The start is not
  // reported even with minimum 0, so 0 to 2 gives nodes 1 and 2. A blocked node hides those behind
  // it: with 2 blocked, 1 to 4 gives node 1 alone. A maximum below the minimum gives nothing.
  const std::vector<tCase> kCases = {
      {2, 3, {}, {2, 3}}, {1, 1, {}, {1}}, {1, 10, {}, {1, 2, 3, 4}}, {5, 6, {}, {}},  {0, 2, {}, {1, 2}},
      {3, 2, {}, {}},     {1, 0, {}, {}},  {1, 4, {2}, {1}},          {2, 4, {2}, {}}, {4, 4, {}, {4}},
  };
  for (const tCase& c : kCases) {
    cRoadGameData road;
    BuildChain(road, 5);
    for (int iNode : c.vBlocked) Block(road, iNode);
    // The old entry must be gone afterwards: the call replaces the list and doesn't append.
    std::vector<int> vNodes{42};
    road.FindReachable(vNodes, std::vector<int>{0}, c.iMin, c.iMax);
    EXPECT_EQ(vNodes, c.vNodes) << c.iMin << ".." << c.iMax;
  }
}

TEST(RoadGameData, FindRandomRouteTable) {
  struct tCase {
    const char* pName;
    int iMin, iMax;
    std::uint32_t uSeed;
    int iResult;
    std::uint32_t uSeedAfter;
  };
  // From node 0 of the chain 0..4; 2..3 hops offer nodes 2 and 3. The seed steps as
  // seed * 69069 + 1 and the low 15 bits pick: seed 0 gives 1 (node 3), seed 1 gives 69070, whose
  // low bits 3534 pick node 2.
  const std::vector<tCase> kCases = {
      {"minimum 0: no search", 0, 3, 7, -1, 7},
      {"negative minimum", -1, 3, 7, -1, 7},
      {"maximum below minimum", 3, 2, 7, -1, 7},
      {"nothing that far", 5, 9, 7, -1, 7},
      {"one candidate: no draw", 4, 4, 7, 4, 7},
      {"seed 0", 2, 3, 0, 3, 1},
      {"seed 1", 2, 3, 1, 2, 69070},
      {"wrapping seed", 2, 3, 0xFFFFFFFFu, 2, 0xFFFFFFFFu * 69069u + 1u},
  };
  for (const tCase& c : kCases) {
    cRoadGameData road;
    BuildChain(road, 5);
    // Passed by reference and stepped only when there is a choice. In the wrapping case 0xFFFFFFFF
    // acts as -1 and steps to -69068 modulo 2^32. The low 15 bits are 29236, an even number, which
    // picks the first of two candidates, node 2.
    std::uint32_t uSeed = c.uSeed;
    std::vector<vec2> vPoints{{1, 1}};
    EXPECT_EQ(road.FindRandomRoute(vPoints, std::vector<int>{0}, c.iMin, c.iMax, uSeed), c.iResult)
        << c.pName;
    EXPECT_EQ(uSeed, c.uSeedAfter) << c.pName;
    std::vector<vec2> vExpected;
    // With result -1 the loop doesn't run, so the expected list is empty and the preset point must
    // have been removed.
    for (int i = 0; i <= c.iResult; ++i) vExpected.push_back(ChainPoint(i));
    EXPECT_EQ(vPoints, vExpected) << c.pName;
  }
}

TEST(RoadGameData, AnimalWanderingReachesNodesBetween2And10Hops) {
  cRoadGameData road;
  BuildChain(road, 20);
  // Carried from one draw to the next and started at a fixed value, so the 200 draws repeat on
  // each run.
  std::uint32_t uSeed = 12345;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    std::vector<vec2> vPoints;
    const int iNode = road.FindRandomRoute(vPoints, std::vector<int>{5}, 2, 10, uSeed);
    ASSERT_GE(iNode, 0);
    const int iHops = std::abs(iNode - 5);
    EXPECT_TRUE(iHops >= 2 && iHops <= 10) << iNode;
    EXPECT_EQ(static_cast<int>(vPoints.size()), iHops + 1);
    seen.insert(iNode);
  }
  // Thirteen nodes qualify from node 5: 0 to 3 on one side and 7 to 15 on the other.
  EXPECT_GT(seen.size(), 10u) << "the draw spreads over the candidates";
}

TEST(RoadGameData, IsBlockedUnderTheSearchFlags) {
  struct tCase {
    int iFlags;
    bool vBlocked[3];  // source 0, plain node 1, target 2
  };
  // Flag 1 frees all three nodes, while 2 and 4 free just the target and the source. Flag 6
  // therefore leaves the plain node in the middle blocked.
  const std::vector<tCase> kCases = {
      {0, {true, true, true}},  {1, {false, false, false}}, {2, {true, true, false}},
      {4, {false, true, true}}, {6, {false, true, false}},  {7, {false, false, false}},
  };
  cRoadGameData road;
  BuildChain(road, 3);
  for (int i = 0; i < 3; ++i) Block(road, i);
  // Called for its side effect: it marks 0 as source and 2 as target, and IsBlocked reads those
  // marks along with the flags set below.
  road.FindPath(std::vector<int>{0}, std::vector<int>{2});
  for (const tCase& c : kCases) {
    road.SetSearchFlags(c.iFlags);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(road.IsBlocked(i), c.vBlocked[i]) << "flags " << c.iFlags << " node " << i;
  }
}

TEST(RoadGameData, SearchFlagsAreRestoredAfterEachSearch) {
  cRoadGameData road;
  BuildChain(road, 3);
  Block(road, 1);
  // Starts from a flag other than 0, so that restoring can be told from mere clearing.
  road.SetSearchFlags(cRoadGameData::kPassTargets);
  std::vector<vec2> vPoints;
  int iBlocking = 0;
  const std::vector<int> vFrom{0}, vTo{2};
  EXPECT_TRUE(road.HasRoute(vFrom, vTo, cRoadGameData::kIgnoreBlockers));
  EXPECT_EQ(road.GetSearchFlags(), cRoadGameData::kPassTargets);
  // A failed search has to restore the flags just as the successful one above does.
  EXPECT_EQ(road.FindRoute(vPoints, vFrom, vTo, cRoadGameData::kPassTargets, &iBlocking), -1);
  EXPECT_EQ(road.GetSearchFlags(), cRoadGameData::kPassTargets);
  EXPECT_EQ(iBlocking, 1);
  // The graph's own flags count in every search: with flag 1 set nothing is blocked.
  road.SetSearchFlags(cRoadGameData::kIgnoreBlockers);
  EXPECT_EQ(road.FindRoute(vPoints, vFrom, vTo, 0), 2);
}

TEST(RoadGameData, SearchesAskTheOverridableBlockTest) {
  class cOddBlocked : public cRoadGameData {
   public:
    // GetSearchFlags gives the flags in force during a search. An override has to test them
    // itself, or kIgnoreBlockers has no effect on its nodes.
    bool IsBlocked(int iNode) const override {
      return (GetSearchFlags() & kIgnoreBlockers) == 0 && iNode % 2 == 1;
    }
  };
  cOddBlocked road;
  BuildChain(road, 3);
  std::vector<vec2> vPoints;
  int iBlocking = 0;
  // No object is registered on this road, so the block at node 1 can come from the override alone.
  EXPECT_EQ(road.FindRoute(vPoints, std::vector<int>{0}, std::vector<int>{2}, 0, &iBlocking), -1);
  EXPECT_EQ(iBlocking, 1);
}

TEST(RoadGameData, FindNearestNodeTable) {
  cRoadGameData road;
  AddAndBuild(road, {{0, 0}, {100, 0}, {0, 100}, {100, 0}});
  struct tCase {
    vec2 point;
    int iNode;
  };
  // Ties go to the lowest index: nodes 1 and 3 share a spot and 1 wins, and (50, 50) is about 70.7
  // from all four and gives 0. The point (60, 40) is about 56.6 from node 1 and 72.1 from node 0.
  const std::vector<tCase> kCases = {
      {{1, 1}, 0}, {{90, 10}, 1}, {{-5, 200}, 2}, {{50, 0}, 0}, {{50, 50}, 0}, {{100, 0}, 1}, {{60, 40}, 1},
  };
  for (const tCase& c : kCases)
    EXPECT_EQ(road.FindNearestNode(c.point), c.iNode) << c.point.x << "," << c.point.y;
}

// The rectangle (100, 100, 50, 50) and one node at a time.
TEST(RoadGameData, NodesNearARectangleTable) {
  struct tCase {
    const char* pName;
    vec2 node;
    bool bNear;
  };
  // Past a corner the reach is a circle of radius 24 and not a square. (80, 80) is 20 off on both
  // axes but about 28.3 in a straight line, so it is out; (162, 166) is off by 12 and 16, which
  // makes 20.
  const std::vector<tCase> kCases = {
      {"inside", {120, 120}, true},
      {"on the edge", {100, 120}, true},
      {"24 to the left", {76, 120}, true},
      {"beyond 24 to the left", {75.9f, 120}, false},
      {"24 above", {120, 174}, true},
      {"24 below", {150, 76}, true},
      {"beyond 24 to the right", {174.1f, 150}, false},
      {"beyond a corner, within 24 of it", {84, 84}, true},
      {"beyond a corner, 28 from it", {80, 80}, false},
      {"beyond the top right corner, 20 from it", {162, 166}, true},
      {"beyond the top right corner, 24.04 from it", {167, 167}, false},
  };
  const rect area{100, 100, 50, 50};
  for (const tCase& c : kCases) {
    cRoadGameData road;
    road.AddNode(c.node);
    std::vector<int> vNodes;
    EXPECT_EQ(road.FindNodesInRect(vNodes, area), c.bNear ? 1 : 0) << c.pName;
    // With a single node both calls agree, since nearby nodes count as the object's when none is
    // inside.
    EXPECT_EQ(road.FindObjectNodes(vNodes, area), c.bNear ? 1 : 0) << c.pName;
  }
}

TEST(RoadGameData, ObjectNodesPreferTheNodesInsideTheFrame) {
  cRoadGameData road;
  AddAndBuild(road, {{90, 120}, {120, 120}, {100, 120}, {140, 140}});
  std::vector<int> vNodes;
  // Nodes 1 and 3 lie strictly inside. Node 2 sits on the edge x = 100 and node 0 is 10 units
  // outside, so both are left out although they are near.
  EXPECT_EQ(road.FindObjectNodes(vNodes, {100, 100, 50, 50}), 2);
  EXPECT_EQ(vNodes, (std::vector<int>{1, 3}));
  // Nothing strictly inside: the nodes near the frame.
  EXPECT_EQ(road.FindObjectNodes(vNodes, {100, 60, 10, 10}), 0);
  // Node 2 is 20 from this frame and nodes 0 and 1 about 22.4, all within 24. Node 3 is 50 away.
  EXPECT_EQ(road.FindObjectNodes(vNodes, {100, 90, 10, 10}), 3);
  EXPECT_EQ(vNodes, (std::vector<int>{0, 1, 2}));
}

TEST(RoadGameData, PickingNodes) {
  cRoadGameData road;
  AddAndBuild(road, {{0, 0}, {10, 0}, {200, 0}, {47.9f, 0}, {48, 0}});
  std::vector<int> vNodes;
  EXPECT_EQ(road.FindNodeAtPoint(vNodes, {5, 0}), 1);
  EXPECT_EQ(vNodes, std::vector<int>{1});  // the highest index of the nodes in reach
  // A distance of exactly 24 is still in reach, while node 1 is 26 away.
  EXPECT_EQ(road.FindNodeAtPoint(vNodes, {0, -24}), 1);
  EXPECT_EQ(vNodes, std::vector<int>{0});
  EXPECT_EQ(road.FindNodeAtPoint(vNodes, {100, 100}), 0);
  EXPECT_TRUE(vNodes.empty());

  // Index 9 names no node and is passed over; node 2 is exactly 24 from the point.
  EXPECT_TRUE(road.IsNearAnyNode(std::vector<int>{9, 2}, {200, 24}));
  EXPECT_FALSE(road.IsNearAnyNode(std::vector<int>{9, 0}, {200, 24}));
  EXPECT_FALSE(road.IsNearAnyNode({}, {0, 0}));

  // Editor colours count the other nodes strictly closer than the link distance.
  EXPECT_EQ(road.CountNodesCloserThanLink(0), 2);  // 10 and 47.9; 48 is not closer
  EXPECT_EQ(road.CountNodesCloserThanLink(2), 0);
  // Node 0 is 47.9 away, node 1 is 37.9 and node 4 is 0.1. BuildGraph also links at exactly 48, so
  // this count can be lower than the number of links.
  EXPECT_EQ(road.CountNodesCloserThanLink(3), 3);
}

TEST(RoadGameData, BlockersRegisterOnTheNodesTheyCover) {
  cRoadGameData road;
  BuildChain(road, 5);
  // A frame over nodes 1 and 2 (x 40 and 80).
  EXPECT_TRUE(road.AddBlocker(Object(0), {30, 90, 60, 20}));
  // The rectangle of node 2 runs from x = 56 to 104, so the second object rests on that node
  // alone.
  EXPECT_TRUE(road.AddBlocker(Object(1), road.GetNodeRect(2)));
  EXPECT_EQ(road.GetBlockerCount(0), 0);
  EXPECT_EQ(road.GetBlockerCount(1), 1);
  EXPECT_EQ(road.GetBlockerCount(2), 2);
  EXPECT_TRUE(road.IsAnyBlocked(std::vector<int>{0, 2}));
  // 17 is out of range and doesn't count as blocked.
  EXPECT_FALSE(road.IsAnyBlocked(std::vector<int>{0, 3, 17}));
  EXPECT_FALSE(road.IsAnyBlocked({}));

  // The address is enough to take the object off both nodes it was registered on.
  road.RemoveBlocker(Object(0));
  EXPECT_EQ(road.GetBlockerCount(1), 0);
  EXPECT_EQ(road.GetBlockerCount(2), 1);  // still blocked by the other object
  road.RemoveBlocker(Object(1));
  EXPECT_FALSE(road.IsAnyBlocked(std::vector<int>{0, 1, 2, 3, 4}));

  // A frame far from every node registers nowhere but still succeeds; no object registers nowhere.
  EXPECT_TRUE(road.AddBlocker(Object(2), {1000, 1000, 10, 10}));
  EXPECT_FALSE(road.AddBlocker(nullptr, road.GetNodeRect(0)));
  EXPECT_FALSE(road.IsAnyBlocked(std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(RoadGameData, EditingTheNodeTable) {
  cRoadGameData road;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(road.AddNode(ChainPoint(i)), i);
  // Blockers attach to nodes and need no built graph.
  Block(road, 3, 1);
  road.RemoveNode(1);
  EXPECT_EQ(road.GetNodeCount(), 4);
  EXPECT_EQ(road.GetNodePosition(1), ChainPoint(2));
  EXPECT_EQ(road.GetBlockerCount(2), 1);  // blockers move with their node
  road.RemoveNode(4);                     // out of range: nothing
  // The indices mean the table as it was before the call: 0 and 2 are chain points 0 and 3, which
  // leaves points 2 and 4. Removing 0 first without adjusting the rest would make 2 name chain
  // point 4. The repeated 2 counts once, and -3 and 8 are ignored.
  road.RemoveNodes(std::vector<int>{0, 2, 2, -3, 8});
  EXPECT_EQ(road.GetNodeCount(), 2);
  EXPECT_EQ(road.GetNodePosition(0), ChainPoint(2));
  EXPECT_EQ(road.GetNodePosition(1), ChainPoint(4));

  road.SetNodePosition(0, {7, 8});
  // 2 is one past the last node, so this write is ignored and adds no node.
  road.SetNodePosition(2, {9, 9});
  road.MoveNode(1, {1, -1});
  road.MoveNode(-1, {1, -1});
  EXPECT_EQ(road.GetNodePosition(0), (vec2{7, 8}));
  EXPECT_EQ(road.GetNodePosition(1), (ChainPoint(4) + vec2{1, -1}));
  EXPECT_EQ(road.GetNodePosition(2), vec2{});
  // The rectangle reaches 24 to each side of the node: 7 - 24 = -17 and 8 - 24 = -16.
  EXPECT_EQ(road.GetNodeRect(0), (rect{-17, -16, 48, 48}));

  road.MoveBy({10, 20});
  EXPECT_EQ(road.GetNodePosition(0), (vec2{17, 28}));
  road.ClearNodes();
  EXPECT_EQ(road.GetNodeCount(), 0);
}

TEST(RoadGameData, CopyAndPasteLandTenUnitsFurtherEachTime) {
  cRoadGameData road;
  road.AddNode({0, 0});
  road.AddNode({50, 0});
  std::vector<vec2> vClipboard;
  // Points follow the order of the given indices, shifted by (10, 10), and index 5 is skipped.
  // Node 1 at (50, 0) therefore comes first, as (60, 10).
  road.GetPastePoints(vClipboard, std::vector<int>{1, 5, 0});
  EXPECT_EQ(vClipboard, (std::vector<vec2>{{60, 10}, {10, 10}}));

  std::vector<int> vNew;
  // Adds nodes at the points as they stand, then shifts the points by (10, 10), so that a second
  // paste doesn't cover the first. The indices of the new nodes replace the contents of vNew.
  road.AddNodes(vClipboard, vNew);
  EXPECT_EQ(vNew, (std::vector<int>{2, 3}));
  EXPECT_EQ(road.GetNodePosition(2), (vec2{60, 10}));
  EXPECT_EQ(vClipboard, (std::vector<vec2>{{70, 20}, {20, 20}}));
  road.AddNodes(vClipboard, vNew);
  EXPECT_EQ(vNew, (std::vector<int>{4, 5}));
  EXPECT_EQ(road.GetNodePosition(5), (vec2{20, 20}));
}

// Random roads against a plain breadth-first search over a link matrix: a route exists exactly
// when the reference reaches a target, and it has the fewest links.
TEST(RoadGameData, RoutesAreShortestOnRandomRoads) {
  // A fixed seed makes the 300 roads the same on each run, so a reported round can be repeated.
  std::mt19937 random(2024);
  for (int iRound = 0; iRound < 300; ++iRound) {
    const int iCount = 2 + static_cast<int>(random() % 60);
    cRoadGameData road;
    for (int i = 0; i < iCount; ++i) {
      // Whole coordinates this small keep squared distances exact in float, so the reference's
      // comparison with 48 * 48 has no rounding.
      road.AddNode({static_cast<float>(random() % 300), static_cast<float>(random() % 300)});
    }
    road.BuildGraph();
    for (int i = 0; i < iCount; ++i) {
      if (random() % 5 == 0) Block(road, i);
    }
    // A blocker's frame may cover neighbours too: the road's own lists say which nodes are blocked.
    std::vector<bool> vBlocked(iCount);
    for (int i = 0; i < iCount; ++i) vBlocked[i] = road.GetBlockerCount(i) > 0;
    // Disjoint source and target lists.
    std::vector<int> vFrom, vTo;
    for (int i = 0; i < iCount; ++i) {
      // One draw decides the role, so no node can be in both lists, where it would answer the
      // search at once. Either list may stay empty, and then both searches must find nothing.
      const unsigned uRole = random() % 10;
      if (uRole == 0) vFrom.push_back(i);
      if (uRole == 1) vTo.push_back(i);
    }

    // -1 marks a node as not reached yet.
    std::vector<int> vHops(iCount, -1);
    std::queue<int> queue;
    for (int i : vFrom) {
      // A blocked source is no start, as the road is searched with flags 0 below. The hop check
      // keeps a node from being queued again.
      if (!vBlocked[i] && vHops[i] < 0) vHops[i] = 0, queue.push(i);
    }
    while (!queue.empty()) {
      const int i = queue.front();
      queue.pop();
      for (int j = 0; j < iCount; ++j) {
        // Compares positions instead of asking the road for its links, so a wrong link in the
        // graph shows up too.
        const bool bLinked =
            j != i && (road.GetNodePosition(i) - road.GetNodePosition(j)).LengthSquared() <= 48.0f * 48.0f;
        if (bLinked && !vBlocked[j] && vHops[j] < 0) vHops[j] = vHops[i] + 1, queue.push(j);
      }
    }
    int iBest = -1;
    for (int i : vTo) {
      if (vHops[i] >= 0 && (iBest < 0 || vHops[i] < iBest)) iBest = vHops[i];
    }

    std::vector<vec2> vPoints;
    const int iTarget = road.FindRoute(vPoints, vFrom, vTo, 0);
    ASSERT_EQ(iTarget >= 0, iBest >= 0) << "round " << iRound;
    if (iTarget < 0) continue;
    // Several targets can be equally near, so the hops are compared and not the index of the
    // target.
    EXPECT_EQ(vHops[iTarget], iBest) << "round " << iRound;
    // With flags 0 both ends are kept, which makes one point more than links.
    ASSERT_EQ(static_cast<int>(vPoints.size()), iBest + 1) << "round " << iRound;
    EXPECT_EQ(vPoints.back(), road.GetNodePosition(iTarget));
    for (size_t k = 1; k < vPoints.size(); ++k) {
      // Consecutive points have to be a link apart, or the route jumps between nodes.
      EXPECT_LE((vPoints[k] - vPoints[k - 1]).LengthSquared(), 48.0f * 48.0f) << "round " << iRound;
    }
  }
}

}  // namespace
