// The level's tutorial runner: the side letters, the condition names, the delay and the 8-second
// close of a click-to-continue step, the pause flag, a step whose done condition already holds, and
// hints switched off during the level.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/LabelCtrl.h"
#include "engine/render/SpriteBatch.h"
#include "game/level/HintConditions.h"
#include "game/level/MagicWidget.h"
#include "game/shell/LevelSetup.h"
#include "tests/support/BundledGame.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

// The rows give the flags as L 1, R 4, T 8, B 32 and F 256, so "TLF" is 8 + 1 + 256 = 265. In "BT"
// only B counts and in "RL" only L, whatever the order of the letters. An unknown letter adds
// nothing.
TEST(HintSideTest, LettersGiveTheirFlagsBottomOverTopAndLeftOverRight) {
  struct tRow {
    const char* m_pSides;
    int m_iFlags;
  };
  for (const tRow& row : {tRow{"TLF", 265}, tRow{"BT", 32}, tRow{"RL", 1}, tRow{"R", 4}, tRow{"", 0},
                          tRow{"F", 256}, tRow{"x", 0}})
    EXPECT_EQ(ParseHintSide(row.m_pSides), row.m_iFlags) << row.m_pSides;
}

// The whole name has to match, case and trailing space included; anything else gives null.
TEST(HintConditionTest, OnlyTheKnownNamesHaveAPredicate) {
  for (const char* pName : {"IsObjectAvailable", "IsNight", "IsUpgradeFinished607", "HaveFreePerson"})
    EXPECT_NE(FindHintCondition(pName), nullptr) << pName;
  for (const char* pName : {"", "IsNigth", "isnight", "IsNight "})
    EXPECT_EQ(FindHintCondition(pName), nullptr) << pName;
}

// The level scene is made before the engine core, which therefore does not own it.
class TrainingTest : public ::testing::Test, public cLevelPlayFixture, public cBundledGame {
 protected:
  // Tips have to be on, because the runner throws its steps away while they are off. The name
  // "box1" is the one AddStep() aims at.
  TrainingTest() {
    m_pGame->SetShowTips(true);
    m_pTarget = AddObject("box", {200.0f, 200.0f});
    m_pTarget->SetName("box1");
  }
  // The level setup is shared by all tests, so its pause flag and step pointer must not outlast
  // the level.
  ~TrainingTest() override { GetLevelSetup().Reset(); }

  cTraining& Runner() { return m_pLevel->GetTraining(); }
  // Conditions are looked up by name, so an empty or misspelt one reaches the step as null.
  void AddStep(const char* pStart, const char* pDone, bool bClick, float fDelay) {
    cTrainingStep step(&Runner(), FindHintCondition(pStart), FindHintCondition(pDone), "hint_key", 0, 0,
                       bClick, fDelay);
    step.SetTargetObject("box1");
    Runner().AddStep(step);
  }
  int Phase() { return Runner().GetCurrentStep() ? Runner().GetCurrentStep()->GetPhase() : -1; }
  // Ticks until the condition holds; the count, or -1 after a minute.
  template <class tCondition>
  int TicksUntil(tCondition condition) {
    // The runner makes 30 ticks a second, so 1800 are a minute. Counting from 1 includes the tick
    // on which the condition came true.
    for (int i = 1; i <= 1800; ++i) {
      Runner().Update();
      if (condition()) return i;
    }
    return -1;
  }

  cTestGameObject* m_pTarget = nullptr;
};

// At 30 ticks a second the 2 s delay is 60 ticks and the 8 s are 240. The second count starts at
// the tick that showed the step, so the delay is not part of it. The level setup points at the
// step only while it is shown.
TEST_F(TrainingTest, AClickStepShowsAfterItsDelayAndClosesEightSecondsAfterItShowed) {
  AddStep("", "", true, 2.0f);
  const int iShown = TicksUntil([&] { return Phase() == cTrainingStep::kShown; });
  EXPECT_NEAR(iShown, 60, 2);
  EXPECT_EQ(GetLevelSetup().m_pTrainingStep, Runner().GetCurrentStep());
  const int iClosed = TicksUntil([&] { return Runner().GetSteps().empty(); });
  EXPECT_NEAR(iClosed, 240, 2);
  EXPECT_EQ(GetLevelSetup().m_pTrainingStep, nullptr);
}

// A null condition is read in two ways: as a start it holds at once, as an end it never does. The
// step is not a click step, so the 8-second close does not end it within the 600 ticks, which are
// 20 s.
TEST_F(TrainingTest, AMisspeltStartConditionCountsAsMetAndAMisspeltDoneConditionNeverEndsTheStep) {
  AddStep("IsNigth", "IsObjectAvalable", false, 0.0f);
  Runner().Update();
  EXPECT_EQ(Phase(), cTrainingStep::kShown);
  for (int i = 0; i < 600; ++i) Runner().Update();
  EXPECT_EQ(Phase(), cTrainingStep::kShown);
}

TEST_F(TrainingTest, ThePauseFlagFreezesTheDelayAndTheTimeout) {
  AddStep("", "", true, 2.0f);
  GetLevelSetup().m_bTrainingPause = true;
  for (int i = 0; i < 600; ++i) Runner().Update();
  // Paused before its first tick, the runner does not even make the step current. The full 60
  // ticks are still due afterwards, so none of the pause counted towards the delay.
  EXPECT_EQ(Runner().GetCurrent(), -1);
  GetLevelSetup().m_bTrainingPause = false;
  EXPECT_NEAR(TicksUntil([&] { return Phase() == cTrainingStep::kShown; }), 60, 2);
  GetLevelSetup().m_bTrainingPause = true;
  // 600 ticks are well past the 240 after which the step would have closed.
  for (int i = 0; i < 600; ++i) Runner().Update();
  EXPECT_EQ(Phase(), cTrainingStep::kShown);
}

// Dropping a step takes up a whole tick: after the first update the second step is still waiting
// and nothing is shown, and only the next update shows it.
TEST_F(TrainingTest, AStepWhoseDoneConditionAlreadyHoldsIsDroppedUnseen) {
  m_pLevel->SetNight(true);
  AddStep("", "IsNight", false, 0.0f);
  AddStep("", "", false, 0.0f);
  Runner().Update();
  EXPECT_EQ(Runner().GetSteps().size(), 1u);
  EXPECT_EQ(GetLevelSetup().m_pTrainingStep, nullptr);
  Runner().Update();
  EXPECT_EQ(Phase(), cTrainingStep::kShown);
}

TEST_F(TrainingTest, AnOrderOnTheTargetEndsTheShownStep) {
  AddStep("", "", false, 0.0f);
  Runner().Update();
  ASSERT_EQ(Phase(), cTrainingStep::kShown);
  m_pTarget->SetQueuedOrders(1);
  // The target is updated before the runner, so that the runner finds the order already taken in.
  m_pTarget->Update();
  Runner().Update();
  EXPECT_TRUE(Runner().GetSteps().empty());
}

// Both the shown step and the one waiting behind it go. Switching hints on again brings neither
// back.
TEST_F(TrainingTest, HintsSwitchedOffDuringTheLevelDiscardEveryStep) {
  AddStep("", "", true, 0.0f);
  AddStep("", "", true, 0.0f);
  Runner().Update();
  m_pGame->SetShowTips(false);
  Runner().Update();
  EXPECT_TRUE(Runner().GetSteps().empty());
  EXPECT_EQ(GetLevelSetup().m_pTrainingStep, nullptr);
  m_pGame->SetShowTips(true);
  Runner().Update();
  EXPECT_EQ(Runner().GetCurrent(), -1);
}

TEST_F(TrainingTest, AKeyClosesAShownClickStepAtTheNextTick) {
  AddStep("", "", true, 0.0f);
  Runner().Update();
  ASSERT_EQ(Phase(), cTrainingStep::kShown);
  Runner().Skip();
  // Skip() leaves no current step at once, while the list is checked only after the next update.
  EXPECT_EQ(Runner().GetCurrent(), -1);
  Runner().Update();
  EXPECT_TRUE(Runner().GetSteps().empty());
}

// The arrow at an object is drawn with the scene, under the windows; the arrow at a control over the
// windows, which would otherwise hide it under the control's own window (a button of the build menu).
TEST_F(TrainingTest, TheArrowAtAControlIsDrawnOverTheWindowsAndTheArrowAtAnObjectWithTheScene) {
  DefineArea("gui_arrow", {34.0f, 34.0f}, {17.0f, 17.0f});
  // Declared outside the loop because the step is given its address and DrawArrow() needs it
  // alive.
  qel::cLabelCtrl control(nullptr, "button");
  for (const bool bOnControl : {false, true}) {
    // The first round leaves an order on the target, which would end the second round's step, so
    // its order state is set back.
    m_pTarget->SetQueuedOrders(0);
    m_pTarget->SetNotYetOrdered(true);
    AddStep("", "", false, 0.0f);
    Runner().Update();
    ASSERT_EQ(Phase(), cTrainingStep::kShown);
    if (bOnControl) {
      // The object is cleared as a target so that only the control can draw the arrow.
      Runner().GetCurrentStep()->SetTargetObject(nullptr);
      Runner().GetCurrentStep()->SetTargetControl(&control);
    }
    for (const bool bOverWindows : {false, true}) {
      qel::cSpriteBatch batch;
      Runner().DrawArrow(&batch, bOverWindows);
      // The object's arrow must add vertices in the pass under the windows alone, and the
      // control's in the pass over them alone. Each round therefore has one pass that draws and
      // one that leaves the batch empty.
      EXPECT_EQ(batch.GetVertexCount() > 0, bOverWindows == bOnControl) << bOnControl << bOverWindows;
    }
    m_pTarget->SetQueuedOrders(1);  // the object step ends on its order
    m_pTarget->Update();
    Runner().Update();
  }
}

}  // namespace
}  // namespace qel::test
