// The click rule: an order placed and paid, the hint of every refusal, the build window of a build
// place, the single mode's demand for an idle unit, and clicks while meteors fall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Locale.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

// The level scene with the hints it shows recorded.
class cHintLevel : public cMagicWidget {
 public:
  tPopupHandle ShowObjectText(const std::string& sText, cGameObject* pObject, float fSeconds) override {
    m_vHints.push_back(sText);
    m_fSeconds = fSeconds;
    return cMagicWidget::ShowObjectText(sText, pObject, fSeconds);
  }
  std::vector<std::string> m_vHints;
  float m_fSeconds = 0.0f;
};

class LevelClicksTest : public ::testing::Test, public cLevelShell, public cLevelPlayFixture {
 protected:
  explicit LevelClicksTest(int iMode = kGameModeMulti)
      : cLevelShell(iMode), cLevelPlayFixture(kNodeCount, []() -> cMagicWidget* { return new cHintLevel; }) {
    m_pHints = static_cast<cHintLevel*>(m_pLevel.get());
    m_pLevel->Start();  // the game mode of the profile
    for (const char* pKey : {"PathIsBlocked", "NeedMore", "NeedMoreWorkers", "NeedMoreMedics"})
      SetLocaleString(pKey, std::string("<") + pKey + ">");
  }
  ~LevelClicksTest() override { ResetLocaleTable(); }
  void Click(cGameObject* pObject) { m_pLevel->OnObjectClick(pObject); }

  cHintLevel* m_pHints = nullptr;
};

TEST_F(LevelClicksTest, AServableObjectIsOrderedAndPaid) {
  AddUnit(kTypeWorker, 4, kUnitInBase);
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  pTarget->m_Price = {0, 2, 0, 0, 0};
  m_pLevel->SetStock({0, 3, 0, 0, 0});
  Click(pTarget);
  ASSERT_EQ(m_pLevel->GetWorkOrders().size(), 1u);
  EXPECT_EQ(m_pLevel->GetWorkOrders().front().m_iUnitType, kTypeWorker);
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 1, 0, 0, 0}));
  EXPECT_TRUE(m_pHints->m_vHints.empty());
}

TEST_F(LevelClicksTest, EveryRefusalShowsItsHintForFourSeconds) {
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  Click(pTarget);  // no worker at all
  AddUnit(kTypeWorker, 4, kUnitInBase);
  cTypedObject* pStone = AddTarget(2, 0);
  m_pLevel->AddRoadObject(pStone);
  pTarget->MarkRouteCheck();
  Click(pTarget);  // the road is blocked
  m_pLevel->RemoveRoadObject(pStone);
  pTarget->MarkRouteCheck();
  pTarget->m_Price = {0, 2, 0, 0, 0};
  Click(pTarget);  // short of wood
  EXPECT_EQ(m_pHints->m_vHints,
            (std::vector<std::string>{"<NeedMoreWorkers>", "<PathIsBlocked>", "<NeedMore>: " +
                                                                                  cResources{0, -2, 0, 0, 0}.ToTextEx(true)}));
  EXPECT_FLOAT_EQ(m_pHints->m_fSeconds, 4.0f);
  EXPECT_EQ(m_pLevel->GetWindowAmounts(), (cResources{0, -2, 0, 0, 0}));
  EXPECT_TRUE(m_pLevel->GetWorkOrders().empty());
}

TEST_F(LevelClicksTest, AWorkersBuildPlaceOpensTheBuildWindow) {
  AddUnit(kTypeWorker, 4, kUnitInBase);
  cTypedObject* pPlace = AddTarget(0, kTypeWorker, kTypeBuildPlace);
  Click(pPlace);
  EXPECT_EQ(m_pLevel->GetSelectedObject(), pPlace);
  EXPECT_TRUE(m_pLevel->GetWorkOrders().empty());
}

TEST_F(LevelClicksTest, ClicksWhileMeteorsFallDoNothing) {
  AddUnit(kTypeWorker, 4, kUnitInBase);
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  m_pLevel->GetMeteorShower().SetSoundPlayer(nullptr);
  m_pLevel->GetMeteorShower().Launch(300.0f, 200.0f);
  Click(pTarget);
  EXPECT_TRUE(m_pLevel->GetWorkOrders().empty());
  EXPECT_TRUE(m_pHints->m_vHints.empty());
}

TEST_F(LevelClicksTest, InTheOtherModesABusyUnitsOrderWaits) {
  AddUnit(kTypeMedic, 4, kUnitToTarget);
  Click(AddTarget(0, kTypeMedic));
  EXPECT_EQ(m_pLevel->GetWorkOrders().size(), 1u);
}

class LevelSingleModeTest : public LevelClicksTest {
 protected:
  LevelSingleModeTest() : LevelClicksTest(kGameModeSingle) {}
};

TEST_F(LevelSingleModeTest, ABusyUnitGivesItsNeedMoreHintAndNoOrder) {
  ASSERT_TRUE(m_pLevel->IsSingleMode());
  cTestUnit* pMedic = AddUnit(kTypeMedic, 4, kUnitToTarget);
  cTypedObject* pTarget = AddTarget(0, kTypeMedic);
  Click(pTarget);
  EXPECT_EQ(m_pHints->m_vHints, std::vector<std::string>{"<NeedMoreMedics>"});
  EXPECT_TRUE(m_pLevel->GetWorkOrders().empty());
  pMedic->SetState(kUnitIdle);
  Click(pTarget);
  EXPECT_EQ(m_pLevel->GetWorkOrders().size(), 1u);
}

// Only a unit at home or standing idle is free for the click of the single mode; one walking home, even
// empty-handed, is not.
TEST_F(LevelSingleModeTest, OnlyAUnitInItsBaseOrIdleLetsTheOrderThrough) {
  struct tCase {
    int m_iState;
    bool m_bCarrying;
    bool m_bOrdered;
  };
  const tCase cases[] = {{kUnitInBase, false, true},    {kUnitIdle, false, true},
                         {kUnitToBase, false, false},   {kUnitToBase, true, false},
                         {kUnitToTarget, false, false}, {kUnitWorking, false, false}};
  for (const tCase& c : cases) {
    m_pLevel->CancelWorkOrders();
    m_pHints->m_vHints.clear();
    cTestUnit* pWorker = AddUnit(kTypeWorker, 4, c.m_iState);
    if (c.m_bCarrying) pWorker->SetCarried({0, 10, 0, 0, 0}, kTypeItem);
    cTypedObject* pTarget = AddTarget(0, kTypeWorker);
    Click(pTarget);
    EXPECT_EQ(m_pLevel->GetWorkOrders().size(), c.m_bOrdered ? 1u : 0u) << c.m_iState << " " << c.m_bCarrying;
    EXPECT_EQ(m_pHints->m_vHints.empty(), c.m_bOrdered) << c.m_iState << " " << c.m_bCarrying;
    pWorker->SetState(kUnitToTarget);  // busy from now on: the next case's unit is the only free one
  }
}

}  // namespace
}  // namespace qel::test
