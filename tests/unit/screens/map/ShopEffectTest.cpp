// What the shop's items do on a level, on the game started from the bundled data: an item bought in
// the shop's window makes the workers walk or work faster by its coefficient of conf/shopitems.lua,
// measured as the steps a worker takes to reach its target and to finish its work there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/units/Man.h"
#include "game/screens/ClickControl.h"
#include "game/shell/ProfileValue.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensFixture;

constexpr int kLoadFrames = 300;
constexpr int kMaxFrames = 60 * 30;  // a minute of play for one walk and its work
constexpr float kItemCoeff = 1.2f;   // a bought item's coefficient in the shop's data
constexpr float kPageCoeff = 1.3f;   // the coefficient of a page whose three items are bought
constexpr int kTreeLevel = 0;        // level 600: a tree across the road
constexpr int kBuildLevel = 5;       // level 605: a build place for a sawmill

// The steps from the order to the start of the work, and of the work itself.
struct tWork {
  int m_iWalk = 0;
  int m_iWork = 0;
};

class ShopEffectTest : public GameScreensFixture {
 protected:
  // Bought as a player buys it, from the menu: in the shop's window of its page, with stars enough.
  void Buy(int iItem) {
    if (!IsFocused("menu")) {
      m_Garden.SwitchWidget("menu", "level");
      Step(kSettleFrames);
    }
    GetProfileValue("total_stars").SetUInt(100);
    const std::string sShop = "shop" + std::to_string(iItem / 3);
    m_Garden.ShowWindow(sShop, 1);
    Step(kSettleFrames);
    ASSERT_TRUE(ClickControl(Window(sShop), "btBuyItem" + std::to_string(iItem)));
    Step(2);
    ASSERT_EQ(GetProfileValue("btBuyItem" + std::to_string(iItem)).AsString(), "yes");
  }

  void StartLevel(int iIndex) {
    m_Garden.SetCurLevelIndex(iIndex);
    m_Garden.SwitchWidget("level", "menu");
    for (int i = 0; i < kLoadFrames && g_pLevel->GetMode() != kModePlay; ++i) Step();
    ASSERT_EQ(g_pLevel->GetMode(), kModePlay);
  }

  // The first worker's walk to the tree of level 600 and its clearing.
  tWork ClearTheTree() {
    StartLevel(kTreeLevel);
    auto* pTree = static_cast<cBarrier*>(g_pLevel->FindObjectsByType(kTypeBarrier, -1).front());
    g_pLevel->OnObjectClick(pTree);
    return Measure([&] { return pTree->GetState() == kBarrierCleared; });
  }

  // The first worker's walk to the first build place of level 605 and the building of a sawmill.
  tWork BuildASawmill() {
    StartLevel(kBuildLevel);
    auto* pPlace = static_cast<cBuildPlace*>(g_pLevel->FindObjectsByType(kTypeBuildPlace, -1).front());
    cBuild* pSawmill = g_pLevel->BuildOnPlace(pPlace, "sawmill");
    g_pLevel->AddWorkOrder(pSawmill, 1, pSawmill->GetServiceType());
    return Measure([&] { return pSawmill->IsBuilt(); });
  }

  template <class tDone>
  tWork Measure(tDone done) {
    tWork work;
    const auto working = [] {
      for (cObject* pUnit : g_pLevel->FindObjectsByType(kTypeWorker, -1))
        if (pUnit->GetState() == kUnitWorking) return true;
      return false;
    };
    for (; work.m_iWalk < kMaxFrames && !working(); ++work.m_iWalk) Step();
    for (; work.m_iWork < kMaxFrames && !done(); ++work.m_iWork) Step();
    return work;
  }
};

// Steps of a walk or a work with the coefficient: the plain count divided by it, give or take the
// step on which the worker starts and the one on which it stops.
void ExpectFaster(int iBought, int iPlain, float fCoeff, const char* pWhat) {
  EXPECT_NEAR(static_cast<float>(iBought), static_cast<float>(iPlain) / fCoeff, 2.0f) << pWhat;
}

TEST_F(ShopEffectTest, TheWalkingItemSpeedsTheWalkAndTheBarrierItemTheClearing) {
  const tWork plain = ClearTheTree();
  ASSERT_GT(plain.m_iWalk, 30);
  ASSERT_GT(plain.m_iWork, 30);
  ASSERT_LT(plain.m_iWork, kMaxFrames);
  Buy(0);
  const tWork walking = ClearTheTree();
  ExpectFaster(walking.m_iWalk, plain.m_iWalk, kItemCoeff, "walk with item 0");
  EXPECT_NEAR(walking.m_iWork, plain.m_iWork, 1) << "work with item 0";
  Buy(2);
  const tWork clearing = ClearTheTree();
  ExpectFaster(clearing.m_iWork, plain.m_iWork, kItemCoeff, "clearing with item 2");
  Buy(1);  // the whole page: its coefficient for all three
  const tWork page = ClearTheTree();
  ExpectFaster(page.m_iWalk, plain.m_iWalk, kPageCoeff, "walk with the page");
  ExpectFaster(page.m_iWork, plain.m_iWork, kPageCoeff, "clearing with the page");
}

TEST_F(ShopEffectTest, TheBuildingItemSpeedsTheBuildingOnly) {
  const tWork plain = BuildASawmill();
  ASSERT_GT(plain.m_iWork, 30);
  ASSERT_LT(plain.m_iWork, kMaxFrames);
  Buy(1);
  const tWork building = BuildASawmill();
  ExpectFaster(building.m_iWork, plain.m_iWork, kItemCoeff, "building with item 1");
  EXPECT_NEAR(building.m_iWalk, plain.m_iWalk, 1) << "walk with item 1";
}

}  // namespace
