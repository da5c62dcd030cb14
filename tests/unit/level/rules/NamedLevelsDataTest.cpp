// The shipped named levels give their rules what those act on: on 611 the food by the taps is gone
// from the start and closing "tap1" clears its fumes and its oily water but never brings "food1"
// back; on 617 the trees named "fire..." burn from the start without spreading, and the train waits
// at 29 gas of the 30 that the source person's group asks and leaves at the 30th; on 618 the cure
// time of the medicine drop place runs from 32 s, whatever the place's own time, and again from 32 s
// after each drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/objects/ObjectTypes.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/items/Item.h"
#include "game/objects/places/DirtyWater.h"
#include "game/objects/places/Tap.h"
#include "game/objects/transport/MedicPlacePlane.h"
#include "game/objects/transport/Train.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensFixture;

constexpr int kLoadFrames = 300;
constexpr int kStepsPerSecond = 30;

class NamedLevelsDataTest : public GameScreensFixture {
 protected:
  void Open(int iIndex) {
    m_Garden.SetCurLevelIndex(iIndex);
    m_Garden.SwitchWidget("level", "menu");
    for (int i = 0; i < kLoadFrames && g_pLevel->GetMode() != kModePlay; ++i) Step();
    ASSERT_EQ(g_pLevel->GetMode(), kModePlay);
  }
  std::vector<cObject*> Named(const std::string& sName) const {
    return g_pLevel->FindObjectsByName(sName, -1);
  }
  int PresentItems(const std::string& sName) const {
    int iPresent = 0;
    for (cObject* pObject : Named(sName))
      iPresent += pObject->GetType() == kTypeItem && static_cast<cItem*>(pObject)->IsPresent();
    return iPresent;
  }
  int BurningBarriers(bool bNamedFire) const {
    int iBurning = 0;
    for (cObject* pObject : g_pLevel->FindObjectsByType(kTypeBarrier, -1))
      iBurning += pObject->GetName().starts_with("fire") == bNamedFire &&
                  static_cast<cBarrier*>(pObject)->IsBurning();
    return iBurning;
  }
};

TEST_F(NamedLevelsDataTest, Level611ClosingTheFirstTapClearsItsFumesButNeverBringsItsFoodBack) {
  Open(11);
  ASSERT_FALSE(Named("food1").empty());
  ASSERT_FALSE(Named("food2").empty());
  EXPECT_EQ(PresentItems("food1") + PresentItems("food2"), 0);
  const std::vector<cObject*> vTaps = g_pLevel->FindObjectsByType(kTypeTap, -1);
  ASSERT_EQ(vTaps.size(), 2u);
  cObject* pTap = nullptr;
  for (cObject* pObject : vTaps)
    if (pObject->GetName() == "tap1") pTap = pObject;
  ASSERT_NE(pTap, nullptr);
  qel::test::cScriptedPlayer player(*g_pLevel);
  constexpr int kPlayFrames = 60 * kStepsPerSecond;
  for (int i = 0; i < kPlayFrames && pTap->GetState() != kTapClosed; ++i) {
    player.PlaceOrders();
    Step();
  }
  ASSERT_EQ(pTap->GetState(), kTapClosed);
  Step(5 * kStepsPerSecond);  // past the 3 s after which the food of other levels comes back
  EXPECT_EQ(PresentItems("food1"), 0);
  int iFumes = 0;
  int iWater = 0;
  for (cObject* pObject : Named("tap1")) {
    if (pObject->GetType() != kTypeBarrier) continue;
    ++iFumes;
    EXPECT_EQ(pObject->GetState(), kBarrierCleared);
  }
  for (cObject* pObject : Named("tap1water")) {
    if (pObject->GetType() != kTypeDirtyWater) continue;
    ++iWater;
    EXPECT_LT(static_cast<cDirtyWater*>(pObject)->GetOpacity(), 1.0f);
  }
  EXPECT_GT(iFumes, 0);
  EXPECT_GT(iWater, 0);
}

TEST_F(NamedLevelsDataTest, Level617FiresBurnFromTheStartAndTheTrainLeavesAtTheThirtiethGas) {
  Open(17);
  EXPECT_GT(BurningBarriers(true), 0);
  ASSERT_EQ(g_pLevel->GetTrainPrice().Get(kResourceGas), 30);
  const std::vector<cObject*> vTrains = g_pLevel->FindObjectsByType(kTypeTrain, -1);
  ASSERT_EQ(vTrains.size(), 1u);
  const cObject* pTrain = vTrains.front();
  const int iNamedFires = BurningBarriers(true);
  g_pLevel->SetNoOrderYet(false);  // the clock runs: the fire would spread now if it ever did
  const int iGas = g_pLevel->GetStock().Get(kResourceGas);
  g_pLevel->AddResources(cResources{0, 0, 0, 29 - iGas, 0});
  Step(30 * kStepsPerSecond);
  EXPECT_EQ(pTrain->GetState(), cTrain::kTrainOff);
  EXPECT_EQ(g_pLevel->GetStock().Get(kResourceGas), 29);
  EXPECT_EQ(BurningBarriers(true), iNamedFires);
  EXPECT_EQ(BurningBarriers(false), 0);
  g_pLevel->AddResources(cResources{0, 0, 0, 1, 0});
  Step();
  EXPECT_NE(pTrain->GetState(), cTrain::kTrainOff);
  EXPECT_EQ(g_pLevel->GetStock().Get(kResourceGas), 0);
}

TEST_F(NamedLevelsDataTest, Level618CureTimeRunsFrom32SecondsNotFromThePlacesOwnTime) {
  Open(18);
  cMedicPlacePlane* pPlace = g_pLevel->GetMedicPlacePlane();
  ASSERT_NE(pPlace, nullptr);
  EXPECT_GT(pPlace->GetGroup(), 32);
  EXPECT_FLOAT_EQ(pPlace->GetCureTime(), 32.0f);
  EXPECT_FLOAT_EQ(pPlace->GetTimeLeft(), 32.0f);
  qel::test::cScriptedPlayer player(*g_pLevel);
  constexpr int kPlayFrames = 40 * kStepsPerSecond;
  float fLeast = pPlace->GetTimeLeft();
  for (int i = 0; i < kPlayFrames; ++i) {
    player.PlaceOrders();
    Step();
    fLeast = std::min(fLeast, pPlace->GetTimeLeft());
    EXPECT_LE(pPlace->GetTimeLeft(), 32.0f);
  }
  EXPECT_LT(fLeast, 30.0f);  // it ran down, and the drops brought it back to 32 s at most
  EXPECT_FALSE(g_pLevel->IsLost());
}

}  // namespace
