// Build places: the items they hand over, their fire, and the window and building that sit on them.
#include <gtest/gtest.h>

#include "engine/gui/Locale.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/items/Item.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Checks a build place through the states that change who may use it: empty, burning, with its
// build window open, and carrying a building. The fixture makes one place, and the tests hang
// items or a building on it. A building and its place are linked from both sides, by SetBuildPlace
// and SetHasBuilding, and messages to the building then change the place too.
class BuildPlaceTest : public cObjectLevelTest {
 protected:
  BuildPlaceTest() {
    m_Sprites.DefineArea("build_place", {80, 60});
    m_pPlace = Add<cBuildPlace>({180, 100});
    m_pPlace->SetKind("");
  }
  cItem* AddItem(const std::string& sKind, bool bPresent) {
    auto* pItem = Add<cItem>({180, 60});
    pItem->SetKind(sKind);
    pItem->SetPresent(bPresent);
    m_pPlace->AddItem(pItem);
    return pItem;
  }
  cBuildPlace* m_pPlace = nullptr;
};

TEST_F(BuildPlaceTest, APlaceIsTypeOneHundredFortySixServedByAWorker) {
  // Types are written as plain numbers here, so a change in the numbering fails this test.
  EXPECT_EQ(m_pPlace->GetType(), 146);
  EXPECT_TRUE(m_pPlace->IsKindOf(10));
  EXPECT_EQ(m_pPlace->GetServiceType(), 104);
  EXPECT_TRUE(m_pPlace->GetPrice().IsZero());
  EXPECT_NE(m_pPlace->HitTest({180, 130}), 0);
}

TEST_F(BuildPlaceTest, ChoosingADerrickTurnsTheAbsentBigWoodIntoBigGasAndLeavesThePresentFood) {
  cItem* pWood = AddItem("wood2", false);
  cItem* pFood = AddItem("food", true);
  cItem* pGas = AddItem("gas", true);
  // Only items that are absent change kind, and they keep their size digit: wood2 becomes gas2,
  // while the food still lying there stays food.
  m_pPlace->SetItemsKind("gas");
  EXPECT_EQ(pWood->GetKind(), "gas2");
  EXPECT_EQ(pFood->GetKind(), "food");
  EXPECT_EQ(pGas->GetKind(), "gas");
}

TEST_F(BuildPlaceTest, ThePlaceWhoseBuildWindowIsOpenIsNotHitNorLitAndLightingItClosesTheWindow) {
  m_Level.SetSelectedObject(m_pPlace);
  EXPECT_EQ(m_pPlace->HitTest({180, 130}), 0);
  EXPECT_FALSE(m_pPlace->CanCatchFire());
  // SetOnFire does not ask CanCatchFire, so it lights the place even now and has to close the
  // window itself.
  m_pPlace->SetOnFire();
  EXPECT_EQ(m_Level.m_iBuildWindowHides, 1);
  EXPECT_TRUE(m_pPlace->IsBurning());
}

TEST_F(BuildPlaceTest, ABurningPlaceAsksAFirefighterForAHundredMoneyUntilPutOut) {
  qel::SetLocaleString("fire", "Fire!");
  ASSERT_TRUE(m_pPlace->CanCatchFire());
  m_pPlace->SetOnFire();
  EXPECT_EQ(m_pPlace->GetServiceType(), 125);
  EXPECT_EQ(m_pPlace->GetPrice(), (cResources{0, 0, 100, 0, 0}));
  EXPECT_TRUE(m_pPlace->GetHint().starts_with("Fire!\n"));
  // About 6.7 s of steps, long enough for the shade to settle at 0.3.
  for (int i = 0; i < 200; ++i) m_pPlace->Update();
  EXPECT_FLOAT_EQ(m_pPlace->GetShade(), 0.3f);
  m_pPlace->UpdateTimer(kFixedStep);
  // The firefighter's work runs until the timer reports idle; finishing it puts out the fire and
  // brings back the worker as service.
  while (m_pPlace->UpdateTimer(kFixedStep) != kTimerIdle) {
  }
  EXPECT_FALSE(m_pPlace->IsBurning());
  EXPECT_EQ(m_pPlace->GetServiceType(), 104);
}

TEST_F(BuildPlaceTest, TheWorkerStartingOnTheBuildingHidesThePlaceAndAWithdrawnOrderTakesItAway) {
  auto* pHouse = Add<cBuild>({180, 100});
  pHouse->SetKind("house");
  pHouse->SetBuildPlace(m_pPlace);
  pHouse->Pause();
  m_pPlace->SetHasBuilding(true);
  EXPECT_EQ(m_pPlace->HitTest({180, 130}), 0);
  pHouse->OnMessage(kMsgOrderWithdrawn, 0);
  // The fake level notes the destroyed building in a list, and the test goes on using the same
  // object.
  EXPECT_EQ(m_Level.m_vDestroyed, std::vector<cBuild*>{pHouse});
  pHouse->OnMessage(kMsgWorkStarted, 0);
  EXPECT_TRUE(m_pPlace->IsStarted());
  EXPECT_FALSE(pHouse->IsPaused());
  pHouse->OnMessage(kMsgOrderWithdrawn, 0);  // too late: the work began
  EXPECT_EQ(m_Level.m_vDestroyed.size(), 1u);
}

TEST_F(BuildPlaceTest, OnlyAFirefighterStandsAtTheRedMarker) {
  m_Sprites.DefineArea("build_place", {80, 60})->SetMarkers({{0xFFFF0000}, {{30, 10}}});
  // A new place is added after the area gets its marker. The marker's offset (30, 10) from (100,
  // 100) gives (130, 110) for a firefighter; other units get the place's own position.
  auto* pPlace = Add<cBuildPlace>({100, 100});
  pPlace->SetKind("");
  EXPECT_EQ(pPlace->FindNearest({0, 0}), (vec2{100, 100}));
  pPlace->SetApproachingType(kTypeFirefighter);
  EXPECT_EQ(pPlace->FindNearest({0, 0}), (vec2{130, 110}));
}

}  // namespace
}  // namespace qel::test
