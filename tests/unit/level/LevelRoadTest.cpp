// The level's road: the road object a level brings (or one made for a level without), its graph
// built when the level starts, and the route questions over it on a loaded level.
#include <gtest/gtest.h>

#include <vector>

#include "engine/resources/ByteStream.h"
#include "game/scene/road/Road.h"
#include "tests/support/LevelScene.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

constexpr float kRoadY = 100.0f;                                             // the road runs along this line
const std::vector<float> kNodeX = {100.0f, 140.0f, 180.0f, 220.0f, 260.0f};  // 40 apart: a chain

class LevelRoadTest : public ::testing::Test, public cLevelSceneFixture {
 protected:
  LevelRoadTest() { DefineArea("box", {20.0f, 20.0f}, {10.0f, 10.0f}); }

  // A level stream made in a scene of its own: a plain object, and the road when asked for.
  static std::vector<uint8_t> LevelBytes(bool bWithRoad) {
    cPlainScene source;
    source.CreateObject(kTypeObject, 0);
    if (bWithRoad) {
      auto* pRoad = static_cast<cRoad*>(source.CreateObject(kTypeRoad, 0));
      for (float x : kNodeX) pRoad->AddNode({x, kRoadY});
    }
    cByteWriter writer;
    source.SaveLevel(writer, kLevelVersion);
    return writer.GetData();
  }
  void Load(bool bWithRoad) {
    const std::vector<uint8_t> vBytes = LevelBytes(bWithRoad);
    cByteReader reader(vBytes);
    m_pLevel->LoadLevel(reader, "test");
  }
  std::vector<cObject*> Roads() const { return m_pLevel->FindObjectsByType(kTypeRoad, -1); }
};

TEST_F(LevelRoadTest, ALevelKeepsTheRoadItBringsAndItsGraphAnswersTheRoutes) {
  Load(true);
  ASSERT_EQ(Roads().size(), 1u);
  cRoad* pRoad = m_pLevel->GetRoad();
  ASSERT_EQ(pRoad, Roads().front());
  EXPECT_EQ(pRoad->GetNodeCount(), static_cast<int>(kNodeX.size()));
  EXPECT_EQ(m_pLevel->GetRoadGraph(), &pRoad->GetData());
  EXPECT_EQ(m_pLevel->FindNearestNode({175.0f, 130.0f}), 2);
}

TEST_F(LevelRoadTest, ALevelWithoutARoadGetsAnEmptyOneThatItSaves) {
  Load(false);
  ASSERT_EQ(Roads().size(), 1u);
  ASSERT_NE(m_pLevel->GetRoad(), nullptr);
  EXPECT_EQ(m_pLevel->GetRoad()->GetNodeCount(), 0);
  EXPECT_EQ(m_pLevel->GetRoad()->GetLayer(), kRoadLayer);
  EXPECT_EQ(m_pLevel->GetRoadGraph(), &m_pLevel->GetRoad()->GetData());
  // Loading it again brings the road along: still one.
  cByteWriter writer;
  m_pLevel->SaveLevel(writer, kLevelVersion);
  cByteReader reader(writer.GetData());
  m_pLevel->LoadLevel(reader, "saved");
  EXPECT_EQ(Roads().size(), 1u);
}

TEST_F(LevelRoadTest, StartingTheLevelBuildsTheGraphAndPutsTheObjectsOnTheRoad) {
  Load(true);
  cTestGameObject* pFrom = AddObject("box", {kNodeX.front(), kRoadY});
  cTestGameObject* pTo = AddObject("box", {kNodeX.back(), kRoadY});
  EXPECT_FALSE(m_pLevel->HasRoute(pFrom, pTo, false, false));  // no graph and no nodes yet
  m_pLevel->Start();
  EXPECT_EQ(pFrom->RoadNodes(), std::vector<int>{0});
  EXPECT_EQ(pTo->RoadNodes(), std::vector<int>{4});
  EXPECT_TRUE(m_pLevel->HasRoute(pFrom, pTo, false, false));
}

TEST_F(LevelRoadTest, AnObjectOnTheRoadBlocksItUntilItIsTakenOff) {
  Load(true);
  cTestGameObject* pFrom = AddObject("box", {kNodeX.front(), kRoadY});
  cTestGameObject* pTo = AddObject("box", {kNodeX.back(), kRoadY});
  m_pLevel->Start();
  cTestGameObject* pStone = AddObject("box", {kNodeX[2], kRoadY});
  m_pLevel->AddRoadObject(pStone);
  EXPECT_EQ(pStone->RoadNodes(), std::vector<int>{2});
  EXPECT_FALSE(m_pLevel->HasRoute(pFrom, pTo, false, false));
  m_pLevel->RemoveRoadObject(pStone);
  EXPECT_TRUE(m_pLevel->HasRoute(pFrom, pTo, false, false));
}

TEST_F(LevelRoadTest, ClearingTheLevelForgetsTheRoad) {
  Load(true);
  m_pLevel->Clear();
  EXPECT_EQ(m_pLevel->GetRoad(), nullptr);
  EXPECT_EQ(m_pLevel->GetRoadGraph(), nullptr);
  EXPECT_EQ(m_pLevel->FindNearestNode({100.0f, 100.0f}), 0);
}

}  // namespace
}  // namespace qel::test
