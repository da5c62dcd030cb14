// The road object: its place in the scene, its record in the level stream, node moves, blockers by
// object frame, and the editor drawing of its nodes on the recording device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/ByteStream.h"
#include "game/scene/road/Road.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectScene.h"
#include "tests/unit/render/BatchFixture.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

constexpr const char* kSource = "levels/road.lvl";  // the name the loads give the stream

// The factory puts the road in the scene and hands back its base type, so the cast relies on
// kTypeRoad making a cRoad. Only nodes are added: a test that asks for routes has to call
// BuildGraph itself once they are in.
cRoad* AddRoad(cBaseWidget& scene, const std::vector<vec2>& vNodes) {
  auto* pRoad = static_cast<cRoad*>(scene.CreateObject(kTypeRoad, 0));
  for (vec2 node : vNodes) pRoad->AddNode(node);
  return pRoad;
}

// The road record as bytes: node count, nodes, layer.
std::vector<uint8_t> RoadRecord(const std::vector<vec2>& vNodes, int iLayer) {
  cByteWriter writer;
  // The count fills the first four bytes, which the test of refused counts overwrites in place.
  writer.WriteInt32(static_cast<int>(vNodes.size()));
  for (vec2 node : vNodes) {
    writer.WriteFloat(node.x);
    writer.WriteFloat(node.y);
  }
  writer.WriteInt32(iLayer);
  return writer.GetData();
}

TEST(RoadTest, TheFactoryMakesARoadInLayer4) {
  cPlainScene scene;
  cObject* pRoad = scene.CreateObject(kTypeRoad, 0);
  ASSERT_NE(pRoad, nullptr);
  // Types and layer are written as plain numbers, so a change to the constant behind them fails
  // here instead of passing unseen.
  EXPECT_EQ(pRoad->GetType(), 18);
  EXPECT_EQ(pRoad->GetLayer(), 4);
  EXPECT_EQ(scene.GetLayer(4), tObjectList{pRoad});
  EXPECT_TRUE(pRoad->IsKindOf(18));
  EXPECT_TRUE(pRoad->IsKindOf(1));
  EXPECT_FALSE(pRoad->IsKindOf(10));
  EXPECT_EQ(scene.FindObjectsByKind(kTypeRoad, -1), tObjectList{pRoad});
}

TEST(RoadTest, WritesNodeCountNodesAndLayerOnly) {
  cPlainScene scene;
  cRoad* pRoad = AddRoad(scene, {{1.5f, -2}, {40, 100}});
  // The name is set so that a Write that stored it would give more bytes than the 24 of the
  // expected record: 4 for the count, 16 for two nodes and 4 for the layer.
  pRoad->SetName("not stored");
  cByteWriter writer;
  EXPECT_TRUE(pRoad->Write(writer));
  EXPECT_EQ(writer.GetData(), RoadRecord({{1.5f, -2}, {40, 100}}, 4));
}

TEST(RoadTest, ReadingReplacesTheNodesAndMovesToTheLayerRead) {
  cObjectScene scene;
  cRoad road(&scene);
  // The old node and its graph must both go. Had Read appended, the count below would be 4, and a
  // graph left standing would describe nodes that no longer exist.
  road.AddNode({500, 500});
  road.BuildGraph();
  cByteReader reader(RoadRecord({{0, 0}, {40, 0}, {80, 0}}, 12));
  EXPECT_TRUE(road.Read(reader, kLevelVersion));
  // The record is 4 + 3 * 8 + 4 = 32 bytes. Reading any other amount would make the next object of
  // a level start at the wrong place.
  EXPECT_TRUE(reader.IsAtEnd());
  EXPECT_EQ(road.GetNodeCount(), 3);
  EXPECT_EQ(road.GetNodePosition(2), (vec2{80, 0}));
  EXPECT_EQ(scene.m_vLayerMoves, std::vector<int>{9});  // clamped, through the scene
  // The graph waits for the level start.
  EXPECT_EQ(road.GetData().GetGraphNodeCount(), 0);
  // Nodes 0 and 1 are 40 apart and become linked, while 0 and 2 are 80 apart and do not, so a
  // route between the ends has to pass node 1.
  road.BuildGraph();
  EXPECT_TRUE(road.GetData().IsLinked(0, 1));
  EXPECT_FALSE(road.GetData().IsLinked(0, 2));
}

TEST(RoadTest, ANodeCountTheStreamCannotHoldIsRefused) {
  struct tCase {
    const char* pWhat;
    int iCount;
  };
  // With a count of 3 the nodes would need 24 bytes, but 20 follow the count: two nodes and the
  // layer. The layer would be taken for a coordinate before the stream ran out.
  const tCase kCases[] = {{"negative", -1}, {"absurd", 0x7FFFFFFF}, {"one too many", 3}};
  for (const tCase& c : kCases) {
    cLogCapture log;
    cObjectScene scene;
    cRoad road(&scene);
    // This node must outlive the refused read: a count of 1 afterwards shows that the road keeps
    // its old nodes until the new count has been accepted.
    road.AddNode({7, 7});
    std::vector<uint8_t> vBytes = RoadRecord({{0, 0}, {40, 0}}, 4);
    cByteWriter count;
    count.WriteInt32(c.iCount);
    // Just the count changes and the rest stays a valid record, so nothing else can be the cause
    // of the refusal.
    std::copy(count.GetData().begin(), count.GetData().end(), vBytes.begin());
    cByteReader reader(vBytes);
    EXPECT_FALSE(road.Read(reader, kLevelVersion)) << c.pWhat;
    EXPECT_EQ(road.GetNodeCount(), 1) << c.pWhat;
    EXPECT_NE(log.Take().find("Road record"), std::string::npos) << c.pWhat;
  }
}

TEST(RoadTest, SaveThenLoadGivesIdenticalBytes) {
  cPlainScene scene;
  scene.CreateObject(kTypeObject, 0)->SetName("before");
  // The records stand among others: a plain object comes first and a road with a zero count last.
  // A reader that took too much or too little of one would upset those behind it.
  AddRoad(scene, {{0, 0}, {40, 0}, {80, 0}, {-3.25f, 1e6f}});
  AddRoad(scene, {});
  cByteWriter first;
  scene.SaveLevel(first, kLevelVersion);

  cPlainScene other;
  cByteReader reader(first.GetData());
  other.LoadLevel(reader, kSource);
  const tObjectList vRoads = other.FindObjectsByType(kTypeRoad, 4);
  ASSERT_EQ(vRoads.size(), 2u);
  EXPECT_EQ(static_cast<cRoad*>(vRoads[0])->GetNodeCount(), 4);
  EXPECT_EQ(static_cast<cRoad*>(vRoads[1])->GetNodeCount(), 0);
  cByteWriter second;
  other.SaveLevel(second, kLevelVersion);
  // Comparing the bytes covers whatever the save writes, the other object included, without a
  // check for each value.
  EXPECT_EQ(first.GetData(), second.GetData());
}

TEST(RoadTest, MovingTheRoadMovesEveryNode) {
  cPlainScene scene;
  cRoad* pRoad = AddRoad(scene, {{0, 0}, {40, 10}});
  pRoad->MoveByXY(5, -5);
  EXPECT_EQ(pRoad->GetNodePosition(0), (vec2{5, -5}));
  EXPECT_EQ(pRoad->GetNodePosition(1), (vec2{45, 5}));
  // Nodes hold scene coordinates of their own, so the move is added to each node and the road's
  // position stays at zero. If it moved as well, the offset would be held twice.
  EXPECT_EQ(pRoad->GetPosition(), vec2{});
  // Levels of the narrower screen move their roads with everything else.
  scene.WidenOldLevel(300);
  // Node 1 goes from x 45 to 216, a shift of 171, and y stays as it was.
  EXPECT_EQ(pRoad->GetNodePosition(1), (vec2{216, 5}));
}

TEST(RoadTest, AnObjectBlocksTheNodesOfItsFrame) {
  cPlainScene scene;
  // In this row node 1 is the one way from node 0 to node 2, so blocking it cuts the route.
  cRoad* pRoad = AddRoad(scene, {{0, 100}, {40, 100}, {80, 100}});
  pRoad->BuildGraph();
  // Without a sprite the frame is a point: the node within the node radius of it is covered.
  cObject* pBarrier = scene.CreateObject(kTypeObject, 0);
  // The barrier is 10 from node 1 and about 41.2 from nodes 0 and 2, so it covers node 1 alone.
  pBarrier->SetPosition(40, 110);
  std::vector<int> vNodes;
  EXPECT_EQ(pRoad->FindObjectNodes(vNodes, pBarrier), 1);
  EXPECT_EQ(vNodes, std::vector<int>{1});
  EXPECT_EQ(pRoad->FindObjectNodes(vNodes, nullptr), 0);

  EXPECT_TRUE(pRoad->AddBlocker(pBarrier));
  const std::vector<int> vFrom{0}, vTo{2};
  std::vector<vec2> vPoints;
  int iBlocking = -1;
  // No way round exists, so the result is -1 and the last argument receives the node that stands
  // in the way.
  EXPECT_EQ(pRoad->FindRoute(vPoints, vFrom, vTo, 0, &iBlocking), -1);
  EXPECT_EQ(iBlocking, 1);
  EXPECT_TRUE(pRoad->IsAnyBlocked(std::vector<int>{1}));
  pRoad->RemoveBlocker(pBarrier);
  // The result is the target reached. With these two flags the points hold the middle node alone,
  // neither the source at x 0 nor the target at x 80. The blocking node is optional, hence the
  // null.
  EXPECT_EQ(pRoad->FindRoute(vPoints, vFrom, vTo, cRoadGameData::kPassTargets | cRoadGameData::kPassSources,
                             nullptr),
            2);
  EXPECT_EQ(vPoints, std::vector<vec2>{pRoad->GetNodePosition(1)});
  EXPECT_FALSE(pRoad->AddBlocker(nullptr));
}

TEST(RoadTest, RandomRoutesWithoutAnApplicationUseTheRoadsOwnSeed) {
  cPlainScene scene;
  cRoad* pRoad = AddRoad(scene, {{0, 0}, {40, 0}, {80, 0}, {120, 0}, {160, 0}});
  pRoad->BuildGraph();
  std::vector<vec2> vPoints;
  // Seed 0 steps to 1, whose low bits pick the second of the candidates 2 and 3.
  EXPECT_EQ(pRoad->FindRandomRoute(vPoints, std::vector<int>{0}, 2, 3), 3);
  // The points run from node 0 to node 3 with both ends included, unlike the flagged route of the
  // blocker test.
  EXPECT_EQ(vPoints.size(), 4u);
  EXPECT_EQ(pRoad->FindRandomRoute(vPoints, std::vector<int>{0}, 0, 3), -1);
}

class RoadDrawTest : public BatchFixture {
 protected:
  // The colour of the node's first vertex; every vertex of its circle has it.
  uint32_t NodeColour(int iNode) const {
    // A circle takes 18 * 3 = 54 vertices and the nodes are drawn in order, so node 2 starts at
    // vertex 108. This holds only if the batch was empty before the road was drawn.
    return m_Scene.m_Batch.GetVertices()[iNode * cRoad::kNodeSegments * 3].m_uColour;
  }

  cObjectScene m_Scene;
};

TEST_F(RoadDrawTest, EachNodeIsACircleOfRadius24With18Segments) {
  cRoad road(&m_Scene);
  road.AddNode({100, 200});
  road.AddNode({300, 200});
  road.DrawPass2();
  ASSERT_EQ(m_Scene.m_Batch.GetVertexCount(), 2 * 18 * 3);
  const tSpriteVertex* v = m_Scene.m_Batch.GetVertices();
  for (int i = 0; i < 18 * 3; ++i) {
    const float fDistance = std::hypot(v[i].m_fX - 100.0f, v[i].m_fY - 200.0f);
    // Each triangle starts at the centre and has its other two vertices on the rim.
    if (i % 3 == 0) {
      EXPECT_FLOAT_EQ(fDistance, 0.0f) << i;
    } else {
      EXPECT_NEAR(fDistance, 24.0f, 1e-3f) << i;
    }
  }
  // Both nodes share one run without a texture, so the flush below needs a single draw call for
  // all 36 triangles.
  EXPECT_EQ(m_Scene.m_Batch.GetRunCount(), 1);
  EXPECT_EQ(m_Scene.m_Batch.GetRun(0).m_pTexture, nullptr);
  const size_t uMark = Mark();
  m_Scene.m_Batch.Flush();
  EXPECT_EQ(DrawCalls(uMark), 1);
  EXPECT_EQ(Triangles(uMark), 36);
}

TEST_F(RoadDrawTest, TheColourCountsTheNodesCloserThan48) {
  struct tCase {
    const char* pName;
    std::vector<vec2> vOthers;  // around the node at (0, 0)
    uint32_t uColour;
  };
  // The limit is strict: 48, twice the radius drawn, does not count, but 47.9 does. The node does
  // not count itself, and from three neighbours on the colour stays the same.
  const std::vector<tCase> kCases = {
      {"alone", {}, 0x40FFFFFF},
      {"48 away is not closer", {{48, 0}}, 0x40FFFFFF},
      {"one", {{47.9f, 0}}, 0x400000FF},
      {"two", {{10, 0}, {0, 10}}, 0x40FFFF00},
      {"three", {{10, 0}, {0, 10}, {-10, 0}}, 0x40FF0000},
      {"five", {{10, 0}, {0, 10}, {-10, 0}, {0, -10}, {5, 5}}, 0x40FF0000},
  };
  for (const tCase& c : kCases) {
    // The cases share one batch. Without this, NodeColour(0) would keep reading the vertices of
    // the first case.
    m_Scene.m_Batch.Clear();
    cRoad road(&m_Scene);
    road.AddNode({0, 0});
    for (vec2 other : c.vOthers) road.AddNode(other);
    road.DrawPass2();
    EXPECT_EQ(NodeColour(0), c.uColour) << c.pName;
  }
}

TEST_F(RoadDrawTest, SelectionsSetTheAlpha) {
  cRoad road(&m_Scene);
  // The nodes are 100 apart, so none has a close neighbour and the colours differ in their alpha
  // alone.
  for (int i = 0; i < 4; ++i) road.AddNode({100.0f * static_cast<float>(i), 0});
  cObject onNode2(&m_Scene), farAway(&m_Scene);
  onNode2.SetPosition(205, 0);
  // Node 3 at x 300 is the nearest, 10 away in x against 110 for node 2.
  farAway.SetPosition(310, 500);  // covers nothing: its nearest node counts
  road.SetSelectedNodes(std::vector<int>{0, 2});
  road.SetSelectedObjects({&onNode2, &farAway});
  road.DrawPass2();
  EXPECT_EQ(NodeColour(0), 0x80FFFFFFu);  // selected in road editing
  EXPECT_EQ(NodeColour(1), 0x40FFFFFFu);
  EXPECT_EQ(NodeColour(2), 0xFFFFFFFFu);  // also a selected object's node: opaque
  EXPECT_EQ(NodeColour(3), 0xFFFFFFFFu);

  road.SetSelectedObjects({});
  road.SetSelectedNodes({});
  // The alpha is asked of the road directly, since the batch still holds the vertices drawn with
  // the old selection.
  EXPECT_EQ(road.GetNodeAlpha(2), 0x40u);
}

TEST_F(RoadDrawTest, NothingIsDrawnWhileHiddenWithoutNodesOrInPlay) {
  cRoad road(&m_Scene);
  road.DrawPass2();
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 0);
  road.AddNode({0, 0});
  road.SetVisible(false);
  road.DrawPass2();
  road.Draw();
  road.Update();
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 0);
  road.SetVisible(true);
  // The road is now visible and has a node, yet Draw adds nothing: the circles come from
  // DrawPass2.
  road.Draw();
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 0);
}

}  // namespace
}  // namespace qel::test
