// A level played from its first click to its finish on the real level scene with the game's own
// objects and their bundled sprites: a road, a workers' base with its worker, a tree across the road
// and a wood task. The click pays the order, the worker walks out, clears the tree, carries the wood
// home, the task is done and the results window is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/TextureFiles.h"
#include "engine/resources/DataManager.h"
#include "engine/script/Script.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/items/Item.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/Worker.h"
#include "game/scene/overlays/FloatingTexts.h"
#include "game/scene/road/Road.h"
#include "game/shell/SpriteAreaLua.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

constexpr float kRoadY = 100.0f;

class LevelPlayTest : public ::testing::Test, public cLevelShell, public cLevelSceneFixture {
 protected:
  LevelPlayTest() {
    CreateScript();
    RegisterSpriteAreaFunctions(g_pLuaState);
    for (const char* pAtlas : {"units/crew", "props/bases", "props/barriers", "props/buildings", "gui/items"}) {
      const std::string sPath = std::string(BRIMWALD_DATA) + "/texture/" + pAtlas;
      EXPECT_EQ(LoadTextureFile(cPath(sPath), false), kReadDone) << sPath;
    }
    // The road: nine nodes 40 apart from x = 100 to 420.
    auto* pRoad = static_cast<cRoad*>(m_pLevel->CreateObject(kTypeRoad, 0));
    for (int i = 0; i < 9; ++i) pRoad->AddNode({100.0f + 40.0f * static_cast<float>(i), kRoadY});
    pRoad->BuildGraph();
    m_pLevel->SetMode(kModePlay);
  }
  ~LevelPlayTest() override {
    m_pLevel.reset();
    DestroyScript();
  }

  // An object made by the level's factory as the level loading makes it: kind, then position.
  template <class tObject>
  tObject* Make(int iType, const std::string& sKind, vec2 position) {
    auto* pObject = static_cast<tObject*>(m_pLevel->CreateObject(iType, 0));
    pObject->SetKind(sKind);
    pObject->SetPosition(position.x, position.y);
    return pObject;
  }
  bool Shown(const std::string& sWindow) const {
    const auto& vShown = m_Garden.m_vShown;
    return std::find(vShown.begin(), vShown.end(), sWindow) != vShown.end();
  }
  // Level steps until the condition holds, at most the seconds; whether it came.
  template <class tCondition>
  bool RunUntil(tCondition isDone, float fSeconds) {
    for (int i = 0; i < static_cast<int>(fSeconds * 30.0f); ++i) {
      if (isDone()) return true;
      m_pLevel->Tick();
    }
    return isDone();
  }
};

TEST_F(LevelPlayTest, AClickOnTheTreeSendsTheWorkerWhoseWoodFinishesTheLevel) {
  auto* pBase = Make<cBase>(kTypeWorkerBase, "", {420.0f, kRoadY});
  auto* pWorker = Make<cWorker>(kTypeWorker, "", {420.0f, kRoadY});
  auto* pTree = Make<cBarrier>(kTypeBarrier, "tree00", {180.0f, kRoadY});
  m_pLevel->AddTask(kTypeItem, "wood", 20, "TaskWood", 0);
  m_pLevel->SetStock({10, 0, 0, 0, 0});
  m_pLevel->Start();
  m_pLevel->SetNoOrderYet(true);  // as the level start leaves it
  m_pLevel->Tick();
  ASSERT_EQ(pWorker->GetState(), kUnitInBase);
  EXPECT_EQ(pWorker->GetBase(), pBase);
  EXPECT_EQ(pBase->GetUnitCount(), 1);
  EXPECT_EQ(m_pLevel->GetLiveBarrierCount(), 1);
  EXPECT_FALSE(m_pLevel->IsTaskDone(0));

  // The click: a paid order (the tree's 10 food) that starts the clock.
  ASSERT_EQ(pTree->CanSendUnit(), kSendOk);
  m_pLevel->OnObjectClick(pTree);
  ASSERT_EQ(m_pLevel->GetWorkOrders().size(), 1u);
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 0, 0, 0, 0}));
  EXPECT_FALSE(m_pLevel->IsNoOrderYet());

  // The next step's dispatch sends the worker out of its base along the road.
  m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetWorkOrders().front().m_pUnit, pWorker);
  EXPECT_EQ(pWorker->GetState(), kUnitToTarget);
  EXPECT_EQ(pBase->GetUnitCount(), 0);
  const float fStartX = pWorker->GetPosition().x;
  m_pLevel->Tick();
  EXPECT_LT(pWorker->GetPosition().x, fStartX);

  ASSERT_TRUE(RunUntil([&] { return pWorker->GetState() == kUnitWorking; }, 3.0f));
  ASSERT_TRUE(RunUntil([&] { return pWorker->GetState() == kUnitToBase; }, 6.0f));
  EXPECT_EQ(pTree->GetState(), kBarrierCleared);
  EXPECT_EQ(m_pLevel->GetLiveBarrierCount(), 0);
  EXPECT_TRUE(m_pLevel->GetWorkOrders().empty());
  EXPECT_EQ(pWorker->GetCarried(), (cResources{0, 20, 0, 0, 0}));
  EXPECT_EQ(m_pLevel->GetStock().Get(kResourceWood), 0);  // the wood is still on its way
  EXPECT_FALSE(m_pLevel->IsTaskDone(0));

  // Home: the wood goes into the stock, the task is done and the level finishes.
  ASSERT_TRUE(RunUntil([&] { return pWorker->GetState() == kUnitInBase; }, 3.0f));
  EXPECT_EQ(pBase->GetUnitCount(), 1);
  m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetStock().Get(kResourceWood), 20);
  EXPECT_EQ(m_pLevel->GetTasks()[0].m_iProgress, 20);
  EXPECT_TRUE(m_pLevel->IsTaskDone(0));
  ASSERT_TRUE(RunUntil([&] { return Shown("finish"); }, 6.0f));
  EXPECT_EQ(m_pLevel->GetFinishFlags() & 1, 1);
  EXPECT_FALSE(Shown("game_over"));
}

TEST_F(LevelPlayTest, ARightClickWhileTheWorkerWalksRefundsTheOrderAndSendsItHome) {
  auto* pBase = Make<cBase>(kTypeWorkerBase, "", {420.0f, kRoadY});
  auto* pWorker = Make<cWorker>(kTypeWorker, "", {420.0f, kRoadY});
  auto* pTree = Make<cBarrier>(kTypeBarrier, "tree00", {180.0f, kRoadY});
  m_pLevel->SetNoAutoFinish(true);  // a level without tasks would finish at once
  m_pLevel->SetStock({10, 0, 0, 0, 0});
  m_pLevel->Start();
  m_pLevel->OnObjectClick(pTree);
  for (int i = 0; i < 10; ++i) m_pLevel->Tick();
  ASSERT_EQ(pWorker->GetState(), kUnitToTarget);
  m_pLevel->OnPlayEvent(kWidgetMouseDown, 2);
  EXPECT_TRUE(m_pLevel->GetWorkOrders().empty());
  EXPECT_EQ(pWorker->GetOrder(), nullptr);
  EXPECT_EQ(pWorker->GetState(), kUnitToBase);
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{10, 0, 0, 0, 0}));
  ASSERT_TRUE(RunUntil([&] { return pWorker->GetState() == kUnitInBase; }, 3.0f));
  EXPECT_EQ(pWorker->GetBase(), pBase);
  EXPECT_EQ(pTree->GetState(), 0);  // still standing
  EXPECT_TRUE(pWorker->IsFree());
}

TEST_F(LevelPlayTest, AUnitOverTwoBasesTakesTheFirst) {
  auto* pFirst = Make<cBase>(kTypeWorkerBase, "", {260.0f, kRoadY});
  auto* pSecond = Make<cBase>(kTypeWorkerBase, "", {270.0f, kRoadY});
  auto* pWorker = Make<cWorker>(kTypeWorker, "", {265.0f, kRoadY});
  m_pLevel->Start();
  EXPECT_EQ(pWorker->GetState(), kUnitInBase);
  EXPECT_EQ(pWorker->GetBase(), pFirst);
  EXPECT_EQ(pFirst->GetUnitCount(), 1);
  EXPECT_EQ(pSecond->GetUnitCount(), 0);
}

TEST_F(LevelPlayTest, EveryFactoryIdWithItsClassMakesAnObjectOfThatType) {
  for (const tLevelObjectClass& entry : GetLevelObjectClasses()) {
    cObject* pObject = m_pLevel->CreateObject(entry.m_iType, 0);
    EXPECT_EQ(pObject != nullptr, entry.m_pCreate != nullptr) << entry.m_pClass;
    if (!pObject) continue;
    EXPECT_EQ(pObject->GetType(), entry.m_iType) << entry.m_pClass;
    EXPECT_EQ(m_pLevel->FindObjectById(pObject->GetId(), -1), pObject) << entry.m_pClass;
  }
}

TEST_F(LevelPlayTest, ATimedBonusMarksItsBuildingsUntilItRunsOut) {
  auto* pSawmill = Make<cBuild>(kTypeBuild, "sawmill", {260.0f, kRoadY});
  auto* pHouse = Make<cBuild>(kTypeBuild, "house", {340.0f, kRoadY});
  m_pLevel->SetNoAutoFinish(true);
  m_pLevel->Start();
  m_pLevel->StartBonus(2, "bonus_fast_wood");  // wood
  EXPECT_TRUE(m_pLevel->IsBonusActive(2));
  EXPECT_TRUE(pSawmill->HasBonusEffect());
  EXPECT_FALSE(pHouse->HasBonusEffect());
  for (int i = 0; i < 29 * 30; ++i) m_pLevel->Tick();
  m_pLevel->StartBonus(2, "bonus_fast_wood");  // again: 30 s from now
  for (int i = 0; i < 29 * 30; ++i) m_pLevel->Tick();
  EXPECT_TRUE(pSawmill->HasBonusEffect());
  for (int i = 0; i < 2 * 30; ++i) m_pLevel->Tick();
  EXPECT_FALSE(m_pLevel->IsBonusActive(2));
  EXPECT_FALSE(pSawmill->HasBonusEffect());
  m_pLevel->StartBonus(7, "sticker1");  // the sticker has no timer
  EXPECT_FALSE(m_pLevel->IsBonusActive(7));
}

// A production bonus pays each building of its kind half of its yield (truncated) at 2.5, 5 and 7.5 s
// of the production cycle, and floats the amount over it; a building not built yet gets nothing.
TEST_F(LevelPlayTest, AProductionBonusPaysHalfTheBuildingsYieldThreeTimesACycle) {
  struct tCase {
    int m_iLevel;
    int m_iExtra;  // wood each time
  };
  for (const tCase& c : {tCase{0, 5}, tCase{1, 7}, tCase{2, 10}, tCase{kBuildNotBuilt, 0}}) {
    m_pLevel->Clear();
    auto* pSawmill = Make<cBuild>(kTypeBuild, "sawmill", {260.0f, kRoadY});
    pSawmill->SetLevel(c.m_iLevel);
    pSawmill->ResetPrices();
    m_pLevel->SetNoAutoFinish(true);
    m_pLevel->Start();
    m_pLevel->SetNoOrderYet(false);  // the cycle runs from the first order on
    m_pLevel->StartBonus(2, "bonus_fast_wood");
    const int iBefore = m_pLevel->GetStock().Get(kResourceWood);
    for (int i = 0; i < 80; ++i) m_pLevel->Tick();  // 2.67 s: the first moment
    EXPECT_EQ(m_pLevel->GetStock().Get(kResourceWood) - iBefore, c.m_iExtra) << "level " << c.m_iLevel;
    // The texts of the case before have faded by then.
    EXPECT_EQ(m_pLevel->GetFloatingTexts()->GetCount(), c.m_iExtra > 0 ? 1 : 0) << "level " << c.m_iLevel;
    for (int i = 80; i < 9 * 30; ++i) m_pLevel->Tick();  // 9 s: the three moments, not the yield at 10 s
    EXPECT_EQ(m_pLevel->GetStock().Get(kResourceWood) - iBefore, 3 * c.m_iExtra) << "level " << c.m_iLevel;
  }
}

TEST_F(LevelPlayTest, AGoneItemComesBackOnceWhenRespawned) {
  auto* pItem = Make<cItem>(kTypeItem, "wood", {260.0f, kRoadY});
  pItem->SetPresent(false);
  m_pLevel->Respawn(pItem);
  EXPECT_TRUE(pItem->IsPresent());
  m_pLevel->Respawn(pItem);  // present already: nothing
  EXPECT_TRUE(pItem->IsPresent());
  m_pLevel->Respawn(nullptr);
}

TEST_F(LevelPlayTest, AMeteorOnOpenGroundLeavesAStoneOnTheRoadAndBurnsABuildingDown) {
  auto* pHouse = Make<cBuild>(kTypeBuild, "house", {340.0f, kRoadY});
  pHouse->SetLevel(1);
  m_pLevel->Start();
  const int iNode = m_pLevel->FindNearestNode({180.0f, kRoadY});
  ASSERT_FALSE(m_pLevel->GetRoadGraph()->IsBlocked(iNode));
  m_pLevel->MeteorImpact({180.0f, kRoadY});
  const tObjectList vStones = m_pLevel->FindObjectsByType(kTypeBarrier, -1);
  ASSERT_EQ(vStones.size(), 1u);
  EXPECT_EQ(vStones.front()->GetKind(), "stone00");
  EXPECT_TRUE(m_pLevel->GetRoadGraph()->IsBlocked(iNode));
  EXPECT_EQ(m_pLevel->FindBarrierAt({180.0f, kRoadY}), vStones.front());
  m_pLevel->MeteorImpact({180.0f, kRoadY});  // on the stone: nothing more
  EXPECT_EQ(m_pLevel->FindObjectsByType(kTypeBarrier, -1).size(), 1u);
  m_pLevel->MeteorImpact(pHouse->GetPosition());
  EXPECT_FALSE(pHouse->IsBuilt());
}

}  // namespace
}  // namespace qel::test
