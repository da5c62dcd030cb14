// The shipped named levels give their rules what those act on: on 611 the food by the taps is gone
// from the start and closing "tap1" clears its fumes and its oily water but never brings "food1"
// back; on 617 the trees named "fire..." burn from the start without spreading, and the train waits
// at 29 gas of the 30 that the source person's group asks and leaves at the 30th; on 618 the cure
// time of the medicine drop place runs from 32 s, whatever the place's own time, and again from 32 s
// after each drop; on 669 the last task done starts the crew's flight out, whose end ends the level
// and leads on to the credits, as often as the level is played.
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
#include "game/objects/units/Man.h"
#include "game/objects/vehicles/Helicopter.h"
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

// The finale played from the menu, then played again: each time the last task done leaves the level
// running while the rescue dog and every worker walk to the heliport and board the helicopter, which
// then flies off; the level ends once it has arrived, its results lead to the credits, and the
// credits back to the menu.
TEST_F(NamedLevelsDataTest, Level669EndsWithTheCrewsFlightOutAndItsResultsLeadToTheCredits) {
  constexpr int kPlayFrames = 200 * kStepsPerSecond;     // the level's tasks, well within its time
  constexpr int kBoardingFrames = 60 * kStepsPerSecond;  // the walk to the heliport
  constexpr int kFlightFrames = 60 * kStepsPerSecond;
  constexpr int kResultsFrames = 10 * kStepsPerSecond;  // the fanfare, then the results
  constexpr int kKeyEnter = 13;
  constexpr int kKeyEscape = 27;
  for (const char* pPlay : {"first play", "replay"}) {
    SCOPED_TRACE(pPlay);
    Open(69);
    const std::vector<cObject*> vHelicopters = g_pLevel->FindObjectsByType(kTypeHelicopter, -1);
    const std::vector<cObject*> vDogs = g_pLevel->FindObjectsByType(kTypeRescueDog, -1);
    std::vector<cObject*> vCrew = g_pLevel->FindObjectsByType(kTypeWorker, -1);
    ASSERT_EQ(vHelicopters.size(), 1u);
    ASSERT_EQ(vDogs.size(), 1u);
    ASSERT_FALSE(vCrew.empty());
    vCrew.push_back(vDogs.front());
    const auto* pHelicopter = static_cast<const cHelicopter*>(vHelicopters.front());
    const auto boarded = [&] {
      return std::all_of(vCrew.begin(), vCrew.end(),
                         [](const cObject* pUnit) { return pUnit->GetState() == kUnitCarried; });
    };

    qel::test::cScriptedPlayer player(*g_pLevel);
    for (int i = 0; i < kPlayFrames && !g_pLevel->IsAllDone(); ++i) {
      player.PlaceOrders();
      Step();
    }
    ASSERT_TRUE(g_pLevel->IsAllDone());
    EXPECT_EQ(g_pLevel->GetFinishFlags() & kFinishedBit, 0);
    EXPECT_FALSE(boarded());

    // The walk: the level goes on, and the helicopter waits on its heliport until all are aboard.
    bool bWalked = false;
    int iFrame = 0;
    for (; iFrame < kBoardingFrames && pHelicopter->GetState() == kHeliIdle; ++iFrame) {
      bWalked = bWalked || vDogs.front()->GetState() == kUnitToTarget;
      EXPECT_EQ(g_pLevel->GetFinishFlags() & kFinishedBit, 0);
      Step();
    }
    EXPECT_TRUE(bWalked);
    ASSERT_LT(iFrame, kBoardingFrames) << "the helicopter never left";
    EXPECT_TRUE(boarded());

    // The flight: the level ends when the helicopter has reached its point outside.
    for (iFrame = 0; iFrame < kFlightFrames && (g_pLevel->GetFinishFlags() & kFinishedBit) == 0; ++iFrame)
      Step();
    ASSERT_NE(g_pLevel->GetFinishFlags() & kFinishedBit, 0) << "the flight never ended";
    EXPECT_LT(pHelicopter->GetDistanceToDestination(), 1.0f);
    EXPECT_FALSE(g_pLevel->IsLost());

    // The results, settled and closed, show the credits; leaving them goes to the menu.
    for (iFrame = 0; iFrame < kResultsFrames && !GUI().IsWindowShown("finish"); ++iFrame) Step();
    ASSERT_TRUE(GUI().IsWindowShown("finish"));
    EXPECT_TRUE(m_Garden.IsCreditsPending());
    Step(kStepsPerSecond);
    m_pGame->OnKeyDown(kKeyEnter);
    Step(kStepsPerSecond);
    m_pGame->OnKeyDown(kKeyEnter);
    Step(kStepsPerSecond);
    ASSERT_TRUE(GUI().IsWindowShown("credits"));
    m_pGame->OnKeyDown(kKeyEscape);
    Step(kStepsPerSecond);
    EXPECT_FALSE(GUI().IsWindowShown("credits"));
    EXPECT_FALSE(m_Garden.IsCreditsPending());
    for (iFrame = 0; iFrame < kLoadFrames && !IsFocused("menu"); ++iFrame) Step();
    ASSERT_TRUE(IsFocused("menu"));
  }
}

}  // namespace
