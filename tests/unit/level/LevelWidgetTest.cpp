/*
 * Checks the level scene's own services: the global pointer, direction sectors, paying from the
 * stock, work orders, meteors, loading old streams and whether a unit can be sent. Where a test
 * must see a call from inside, it puts in a local subclass of the level or of an object that
 * records the call. A replaced level is destroyed before the new one is constructed, because the
 * global pointer follows both. Posted events are handled only in Tick, so tests that record them
 * tick before they compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/ByteStream.h"
#include "game/objects/ObjectTypes.h"
#include "tests/support/LevelScene.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

class LevelWidgetTest : public ::testing::Test, public cLevelSceneFixture {
 protected:
  void Play() { m_pLevel->SetMode(kModePlay); }
};

TEST_F(LevelWidgetTest, TheLevelSceneIsNamedLevelAndIsTheLevelPointer) {
  EXPECT_EQ(m_pLevel->GetName(), "level");
  EXPECT_EQ(g_pLevel, m_pLevel.get());
  // Destroying the level must also clear the global pointer, or code that reads it afterwards
  // would use a deleted scene.
  m_pLevel.reset();
  EXPECT_EQ(g_pLevel, nullptr);
}

// A direction, the number of sectors the circle is cut into, and the sector expected.
struct tDirectionCase {
  vec2 m_Direction;
  int m_iSectors;
  int m_iSector;
};

class LevelDirectionTest : public ::testing::TestWithParam<tDirectionCase>, public cLevelSceneFixture {};

TEST_P(LevelDirectionTest, GivesTheSectorCentredOnTheDirection) {
  const tDirectionCase& c = GetParam();
  EXPECT_EQ(m_pLevel->GetDirection(c.m_Direction, c.m_iSectors), c.m_iSector);
}

// Sector 0 is centred on +x and the numbers grow towards +y. With 8 sectors each spans 45 degrees,
// so sector 0 reaches 22.5 to either side: (1, -0.5) lies at about -26.6 degrees and falls into 7,
// while (1, -0.3), at about -16.7, stays in 0. The values of -0.0001 check that a direction just
// below the axis neither changes sector nor wraps round to 4.
INSTANTIATE_TEST_SUITE_P(
    Sectors, LevelDirectionTest,
    testing::Values(tDirectionCase{{0.0f, 1.0f}, 4, 1}, tDirectionCase{{-1.0f, -0.0001f}, 4, 2},
                    tDirectionCase{{1.0f, -0.0001f}, 4, 0}, tDirectionCase{{1.0f, 0.0f}, 8, 0},
                    tDirectionCase{{0.0f, 1.0f}, 8, 2}, tDirectionCase{{-1.0f, 0.0f}, 8, 4},
                    tDirectionCase{{0.0f, -1.0f}, 8, 6}, tDirectionCase{{1.0f, -0.5f}, 8, 7},
                    tDirectionCase{{1.0f, -0.3f}, 8, 0}, tDirectionCase{{3.0f, 4.0f}, 1, 0},
                    // No sectors: sector 0.
                    tDirectionCase{{0.0f, 1.0f}, 0, 0}));

// A stock, a cost, and whether the stock can pay it.
struct tStockCase {
  cResources m_Stock;
  cResources m_Cost;
  bool m_bPays;
};

class LevelStockTest : public ::testing::TestWithParam<tStockCase>, public cLevelSceneFixture {};

TEST_P(LevelStockTest, PaysOnlyWhatItHasAndKeepsTheStockOtherwise) {
  const tStockCase& c = GetParam();
  m_pLevel->SetStock(c.m_Stock);
  EXPECT_EQ(m_pLevel->HasResources(c.m_Cost), c.m_bPays);
  EXPECT_EQ(m_pLevel->SpendResources(c.m_Cost), c.m_bPays);
  // The whole cost is taken or nothing is: after a refusal the stock must equal the one set, with
  // no part paid.
  cResources expected = c.m_Stock;
  if (c.m_bPays) expected -= c.m_Cost;
  EXPECT_EQ(m_pLevel->GetStock(), expected);
}

// A stock that matches the cost exactly pays. One resource short refuses the whole payment, as
// with 6 asked of 5 although the other four cost nothing. A negative cost can be paid and adds to
// the stock: 2 - (-1) = 3.
INSTANTIATE_TEST_SUITE_P(Costs, LevelStockTest,
                         testing::Values(tStockCase{{5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}, true},
                                         tStockCase{{5, 5, 5, 5, 5}, {}, true},
                                         tStockCase{{5, 5, 5, 5, 5}, {0, 0, 0, 0, 6}, false},
                                         tStockCase{{0, 3, 0, 0, 0}, {0, 2, 0, 0, 0}, true},
                                         tStockCase{{0, 1, 0, 0, 0}, {0, 2, 0, 0, 0}, false},
                                         tStockCase{{2, 2, 2, 2, 2}, {-1, 0, 0, 0, 0}, true}));

TEST_F(LevelWidgetTest, EverySpendingAndIncomeRecountsTheResourceTasks) {
  class cEventLevel : public cMagicWidget {
   public:
    int OnPlayEvent(int iEvent, tMessageParam param) override {
      if (iEvent == kEventRecount) m_vRecounts.push_back(param);
      return cMagicWidget::OnPlayEvent(iEvent, param);
    }
    std::vector<tMessageParam> m_vRecounts;
  };
  // Emptied before the new level is constructed, so that the old one's destructor cannot clear the
  // global pointer the new one has set.
  m_pLevel.reset();
  auto* pLevel = new cEventLevel;
  m_pLevel.reset(pLevel);
  Play();
  m_pLevel->SetStock({0, 3, 0, 0, 0});
  EXPECT_TRUE(m_pLevel->SpendResources({0, 2, 0, 0, 0}));
  EXPECT_FALSE(m_pLevel->SpendResources({0, 2, 0, 0, 0}));
  m_pLevel->AddResources({1, 1, 0, 0, 0});
  // Recounts are posted and not handled on the spot, so none is recorded before this tick. The
  // three come from the two payments and the income; SetStock posts none.
  m_pLevel->Tick();
  // Also the refused payment: the stock may have changed meanwhile.
  EXPECT_EQ(pLevel->m_vRecounts, (std::vector<tMessageParam>{kTypeItem, kTypeItem, kTypeItem}));
  // The second resource goes 3 - 2 = 1, the second payment of 2 is refused, and the income of 1
  // makes it 2. The income total is 1 + 1 = 2; what was spent is not taken off.
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{1, 2, 0, 0, 0}));
  EXPECT_EQ(pLevel->GetIncomeTotal(), 2);
}

TEST_F(LevelWidgetTest, ALandingMeteorStrikesTheLevelWhereItWasAimed) {
  class cStruckLevel : public cMagicWidget {
   public:
    // The base is not called, so the strike has no effect on the level beyond the recorded point.
    void MeteorImpact(vec2 point) override { m_vImpacts.push_back(point); }
    std::vector<vec2> m_vImpacts;
  };
  m_pLevel.reset();
  auto* pLevel = new cStruckLevel;
  m_pLevel.reset(pLevel);
  cMeteorShower& shower = pLevel->GetMeteorShower();
  shower.SetSoundPlayer(nullptr);
  shower.Launch(300.0f, 200.0f);
  // Launched at most 1536 units high, falling 200 a second: down within eight seconds.
  for (int i = 0; i < 80 && pLevel->m_vImpacts.empty(); ++i) shower.Update(0.1f);
  // A fall of 1536 at 200 a second takes 7.68 seconds, which fits into the 80 steps of 0.1. The
  // loop stops at the first impact, so the list holds one point.
  EXPECT_EQ(pLevel->m_vImpacts, (std::vector<vec2>{{300.0f, 200.0f}}));
  pLevel->Clear();
  EXPECT_EQ(shower.GetCount(), 0);
}

TEST_F(LevelWidgetTest, AWorkOrderIsPaidQueuedAndToldToItsTarget) {
  class cOrderTarget : public cTestGameObject {
   public:
    using cTestGameObject::cTestGameObject;
    int OnMessage(int iMessage, tMessageParam param) override {
      // The parameter carries the order's address. It is kept so that the test can compare it with
      // the order in the queue.
      if (iMessage == kMsgOrderQueued) m_pOrder = reinterpret_cast<const cWorkOrder*>(param);
      return cTestGameObject::OnMessage(iMessage, param);
    }
    const cWorkOrder* m_pOrder = nullptr;
  };
  auto* pTarget = new cOrderTarget(m_pLevel.get());
  m_pLevel->AddObject(pTarget, 0);
  pTarget->m_Price = {0, 2, 0, 0, 0};
  m_pLevel->SetStock({0, 5, 0, 0, 0});
  m_pLevel->SetNoOrderYet(true);
  // An order without a target is refused and must not count as the first order, so the flag stays
  // set.
  EXPECT_FALSE(m_pLevel->AddWorkOrder(nullptr, 1, 104));
  EXPECT_TRUE(m_pLevel->IsNoOrderYet());
  ASSERT_TRUE(m_pLevel->AddWorkOrder(pTarget, 3, 104));
  EXPECT_FALSE(m_pLevel->IsNoOrderYet());
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 3, 0, 0, 0}));
  ASSERT_EQ(m_pLevel->GetWorkOrders().size(), 1u);
  const cWorkOrder& order = m_pLevel->GetWorkOrders().front();
  // Comparing addresses shows that the target was told of the queued order itself and not of a
  // copy. The pointer is good only while that order stays in the queue.
  EXPECT_EQ(pTarget->m_pOrder, &order);
  // The price moves from the stock into the order: 5 - 2 = 3 remain, and the order keeps the 2 it
  // cost.
  EXPECT_EQ(order, (cWorkOrder{pTarget, 3, nullptr, 104, {0, 2, 0, 0, 0}}));
  EXPECT_EQ(pTarget->GetQueuedOrders(), 1);
  // With one place and the order queued, every place is taken.
  EXPECT_EQ(pTarget->CanSendUnit(), kSendPlacesTaken);
}

TEST_F(LevelWidgetTest, RemovingAnOrderErasesEveryEqualOne) {
  cTestGameObject* pTarget = AddObject("", {});
  cTestGameObject* pOther = AddObject("", {});
  m_pLevel->AddWorkOrder(pTarget, 1, 104);
  m_pLevel->AddWorkOrder(pOther, 1, 104);
  m_pLevel->AddWorkOrder(pTarget, 1, 104);
  m_pLevel->AddWorkOrder(pTarget, 2, 104);
  // The queued order itself: its copies go with it.
  m_pLevel->RemoveWorkOrder(m_pLevel->GetWorkOrders().front());
  ASSERT_EQ(m_pLevel->GetWorkOrders().size(), 2u);
  EXPECT_EQ(m_pLevel->GetWorkOrders().front().m_pTarget, pOther);
  EXPECT_EQ(m_pLevel->GetWorkOrders().back().m_iValue, 2);
  m_pLevel->RemoveWorkOrder(cWorkOrder{pOther, 1, nullptr, 113, {}});  // another unit type
  EXPECT_EQ(m_pLevel->GetWorkOrders().size(), 2u);
}

// A stream of one plain object at (10, 20), written with the version.
cByteReader StreamOfVersion(int iVersion) {
  cPlainScene scene;
  auto* pObject = new cObject(&scene);
  scene.AddObject(pObject, 0);
  pObject->SetPosition(10.0f, 20.0f);
  cByteWriter writer;
  scene.SaveLevel(writer, iVersion);
  return cByteReader(writer.GetData());
}

TEST_F(LevelWidgetTest, OldStreamsMoveRightForTheWiderScreen) {
  // Up to version 300 the x is moved by 171, so 10 becomes 181, and y stays 20. Version 301 is the
  // first to be read as it stands.
  for (const auto& [iVersion, fX] : {std::pair{299, 181.0f}, std::pair{300, 181.0f}, std::pair{301, 10.0f}}) {
    cByteReader reader = StreamOfVersion(iVersion);
    EXPECT_EQ(m_pLevel->LoadLevel(reader, "test"), iVersion);
    const tObjectList vObjects = m_pLevel->FindObjectsByType(kObjectTypeId, -1);
    ASSERT_EQ(vObjects.size(), 1u);  // besides the road and highlight every level gets
    EXPECT_EQ(vObjects.front()->GetPosition(), (vec2{fX, 20.0f})) << iVersion;
  }
}

struct tDarkCase {
  const char* m_pLevel;
  bool m_bDarkness;
};

class LevelDarknessTest : public ::testing::TestWithParam<tDarkCase>, public cLevelSceneFixture {};

TEST_P(LevelDarknessTest, OnlyThreeLevelsHaveDarkness) {
  m_pLevel->InitLevel(GetParam().m_pLevel);
  EXPECT_EQ(m_pLevel->HasDarkness(), GetParam().m_bDarkness);
}

// The name must match as a whole: "65" and "6550" share their beginning with "655" but have no
// darkness.
INSTANTIATE_TEST_SUITE_P(Levels, LevelDarknessTest,
                         testing::Values(tDarkCase{"655", true}, tDarkCase{"629", true},
                                         tDarkCase{"636", true}, tDarkCase{"656", false},
                                         tDarkCase{"65", false}, tDarkCase{"6550", false},
                                         tDarkCase{"", false}));

TEST_F(LevelWidgetTest, EnteringPlayClearsTheInputAndTheHover) {
  // Set before play begins: a button held at that moment must not carry over into the game as
  // input.
  m_pLevel->SetInputFlags(kInputHeld | kInputLeftHeld);
  Play();
  EXPECT_EQ(m_pLevel->GetInputFlags(), 0);
  EXPECT_EQ(m_pLevel->GetHoveredObject(), nullptr);
}

TEST_F(LevelWidgetTest, HelicoptersAndPlanesNeedNoRoad) {
  class cHelicopter : public cTestGameObject {
   public:
    using cTestGameObject::cTestGameObject;
    int GetType() const override { return kTypeHelicopter; }
  };
  cTestGameObject* pTarget = AddObject("", {});
  // A plane can be sent although the level holds none. A helicopter has to be in the level and
  // away from state 0: with none there, or with one parked, the answer is kReachNoUnit.
  pTarget->m_iServiceType = kTypePlane;
  EXPECT_EQ(m_pLevel->CanSendUnitTo(pTarget), kReachOk);
  pTarget->m_iServiceType = kTypeHelicopter;
  EXPECT_EQ(m_pLevel->CanSendUnitTo(pTarget), kReachNoUnit);
  auto* pHelicopter = new cHelicopter(m_pLevel.get());
  m_pLevel->AddObject(pHelicopter, 0);
  pHelicopter->SetState(0);
  EXPECT_EQ(m_pLevel->CanSendUnitTo(pTarget), kReachNoUnit);  // parked
  pHelicopter->SetState(1);
  EXPECT_EQ(m_pLevel->CanSendUnitTo(pTarget), kReachOk);
}

}  // namespace
}  // namespace qel::test
