// The level interface on its bundled layout: the task lines by the task count, a task done that
// bounces and sparks once, the bonus gauges, the time bar, the relax mode, the stock labels and the
// icons' effects.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/gui/ImageCtrl.h"
#include "engine/gui/WindowMessages.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "game/objects/ObjectTypes.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/screens/BonusCtrl.h"
#include "game/screens/level/LevelWF.h"
#include "game/shell/GameMode.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensFixture;

class LevelHud : public GameScreensFixture {
 protected:
  // Every test starts with the "level" window already shown and 20 steps run, so tasks, stock or
  // modes set in a test body arrive after the window's first layout.
  LevelHud() {
    m_pHud = Function<cLevelWF>("level");
    m_Garden.ShowWindow("level", 2);
    Step(20);
  }
  void Recount() {
    // Tests add tasks after the window was laid out, so they send this message to have the lines
    // filled again before reading them.
    SendMessage("level", kLevelWindowRecounted, 0, 0);
  }
  std::string LineText(int iLine) const { return Text("level", qel::Format("task%i_label", iLine)); }
  // This counts all star emitters on the screen at once, so a test compares against a count taken
  // beforehand rather than expecting a fixed number.
  int Sparks() const { return m_Garden.GetScreenEffects()->GetStars().GetEmitterCount(); }

  cLevelWF* m_pHud = nullptr;
};

TEST_F(LevelHud, TwoTasksSitOnTheOuterLinesNudgedTowardTheMiddle) {
  ASSERT_NE(m_pHud, nullptr);
  g_pLevel->AddTask(kTypeItem, "food", 50, "TaskFood", 0);
  g_pLevel->AddTask(kTypeItem, "wood", 20, "TaskWood", 0);
  Recount();
  EXPECT_EQ(LineText(0), g_pLevel->GetTaskText(0));
  EXPECT_EQ(LineText(1), "");
  EXPECT_EQ(LineText(2), g_pLevel->GetTaskText(1));
  // An unused line must hide both of its marks as well as empty its text.
  EXPECT_FALSE(IsVisible("level", "task1_more"));
  EXPECT_FALSE(IsVisible("level", "task1_done"));
  EXPECT_TRUE(IsVisible("level", "task0_more"));
  EXPECT_EQ(Control("level", "task0_more")->GetOffsetY(), -7.0f);
  EXPECT_EQ(Control("level", "task2_more")->GetOffsetY(), 7.0f);
}

TEST_F(LevelHud, OneTaskSitsOnTheMiddleLine) {
  g_pLevel->AddTask(kTypeItem, "food", 50, "TaskFood", 0);
  Recount();
  EXPECT_EQ(LineText(0), "");
  EXPECT_EQ(LineText(1), g_pLevel->GetTaskText(0));
  EXPECT_EQ(LineText(2), "");
}

TEST_F(LevelHud, ATaskJustDoneBouncesAndSparksOnceAndNotOnTheNextRebuild) {
  g_pLevel->AddTask(kTypeItem, "food", 50, "TaskFood", 0);
  Recount();
  ASSERT_FALSE(IsVisible("level", "task1_done"));
  // The base count is taken after the first recount, so the later difference holds only what
  // finishing the task adds.
  const int iSparks = Sparks();
  g_pLevel->SetMode(kModePlay);
  // The stock reaches exactly the 50 asked for, so meeting the amount is enough to finish the
  // task.
  g_pLevel->AddResources(cResources{50});
  g_pLevel->Tick();  // the recount of the stock task
  ASSERT_TRUE(g_pLevel->IsTaskDone(0));
  EXPECT_TRUE(IsVisible("level", "task1_done"));
  EXPECT_FALSE(IsVisible("level", "task1_more"));
  // A finished line wraps the task's text in a prefix code and a closing caret, so comparing with
  // the bare text would fail.
  EXPECT_EQ(LineText(1), "^14FCC3FF" + g_pLevel->GetTaskText(0) + "^");
  EXPECT_EQ(m_pHud->GetBounce(1), 6.0f);
  EXPECT_EQ(Sparks(), iSparks + 2);  // the level's spark on the done mark, and the line's own
  // The task is still done at this second recount. Only the change to done may spark, so the total
  // must stay at two more than the base.
  Recount();
  EXPECT_EQ(Sparks(), iSparks + 2);
  // With updates of 33 ms, 45 steps give 1.485 s and 46 give 1.518 s, so 50 steps leave a few to
  // spare.
  Step(50);  // a bounce lasts 1.5 s, in updates of whole milliseconds
  EXPECT_EQ(m_pHud->GetBounce(1), 0.0f);
  EXPECT_EQ(Control("level", "task1_label")->GetOffsetY(), 0.0f);
}

TEST_F(LevelHud, ATaskDoneFindsItsDoneMarkWithoutAWarning) {
  g_pLevel->AddTask(kTypeItem, "food", 50, "TaskFood", 0);
  g_pLevel->AddTask(kTypeItem, "wood", 20, "TaskWood", 0);
  Recount();
  g_pLevel->SetMode(kModePlay);
  // Warnings logged during setup are part of this text, so only those added by finishing the tasks
  // make the comparison fail.
  const std::string sBefore = (*m_pLog)->Warnings();
  g_pLevel->AddResources(cResources{50, 20});
  g_pLevel->Tick();
  ASSERT_TRUE(g_pLevel->IsTaskDone(0) && g_pLevel->IsTaskDone(1));
  EXPECT_EQ((*m_pLog)->Warnings(), sBefore);
}

// The gauge that shows each bonus's icon after the bonuses were started in turn; "" for an idle one.
TEST_F(LevelHud, ABonusKeepsTheGaugeOfItsIconAndANewOneTakesTheNextIdleGauge) {
  struct tCase {
    const char* m_pName;
    std::vector<std::pair<int, const char*>> m_vBonuses;
    std::array<const char*, 3> m_aIcons;
  };
  const tCase kCases[] = {
      {"food then wood", {{1, "bonus_fast_food"}, {2, "bonus_fast_wood"}}, {"bonus_fast_food", "bonus_fast_wood", ""}},
      {"food again", {{1, "bonus_fast_food"}, {1, "bonus_fast_food"}}, {"bonus_fast_food", "", ""}},
      {"a fourth finds none",
       {{1, "bonus_fast_food"}, {2, "bonus_fast_wood"}, {3, "bonus_fast_money"}, {0, "bonus_fast_people"}},
       {"bonus_fast_food", "bonus_fast_wood", "bonus_fast_money"}},
  };
  for (const tCase& c : kCases) {
    // The window lives through the whole table, so gauges still held by the previous case must be
    // freed or the new bonuses would not start from gauge 0.
    for (int i = 0; i < 3; ++i) Control<cBonusCtrl>("level", qel::Format("bonus%i", i))->Stop();
    // The order of the pairs matters: the first bonus takes gauge 0 and each new icon the next
    // idle one, while a repeated icon returns to its own gauge.
    for (const auto& [iKind, pIcon] : c.m_vBonuses) g_pLevel->StartBonus(iKind, pIcon);
    for (int i = 0; i < 3; ++i) {
      const auto* pGauge = Control<cBonusCtrl>("level", qel::Format("bonus%i", i));
      ASSERT_NE(pGauge, nullptr);
      EXPECT_EQ(pGauge->IsIdle() ? "" : pGauge->GetIcon(), c.m_aIcons[i]) << c.m_pName << ", gauge " << i;
    }
    EXPECT_TRUE(g_pLevel->IsBonusActive(c.m_vBonuses.back().first)) << c.m_pName;  // shown or not, it runs
  }
}

TEST_F(LevelHud, ALevelWithoutATimeLimitShowsAFullBar) {
  // The expected full bar rests on the fixture's level having no time limit, so that is checked
  // first.
  ASSERT_LE(g_pLevel->GetTimeLimit(), 0.0f);
  EXPECT_EQ(Control<qel::cProgressBarSysCtrl>("level", "time")->GetProgress(), 1.0f);
  EXPECT_TRUE(IsVisible("level", "time"));
  EXPECT_TRUE(IsVisible("level", "time_spin"));
}

TEST_F(LevelHud, TheRelaxModeHidesTheTimeBar) {
  m_Garden.GetProfiles().Start(kGameModeRelax);
  // The order counts: the profile's mode is set, the level is started under it, and the window is
  // shown again, because the constructor showed it before the relax mode was on.
  g_pLevel->Start();
  ASSERT_TRUE(g_pLevel->IsRelaxMode());
  m_Garden.ShowWindow("level", 2);
  for (const char* pName : {"time", "time_spin", "time_back"}) EXPECT_FALSE(IsVisible("level", pName)) << pName;
}

TEST_F(LevelHud, TheStockLabelsFollowTheLevel) {
  // The amounts go by position: food, wood, money, gas, bone. Here food is 12, money 345 and bone
  // 6.
  g_pLevel->SetStock(cResources{12, 0, 345, 0, 6});
  Step(2);
  EXPECT_EQ(Text("level", "food"), "12");
  EXPECT_EQ(Text("level", "money"), "345");
  EXPECT_EQ(Text("level", "bone"), "6");
}

TEST_F(LevelHud, IncomePulsesTheKindsThatCameInAndGrowsTheirIcons) {
  g_pLevel->AddResources(cResources{0, 5});
  // The rate is set within the call itself, before any step runs; a kind whose amount is 0 gets no
  // pulse.
  EXPECT_EQ(m_pHud->GetPulseRate(kResourceWood), 4.0f);
  EXPECT_EQ(m_pHud->GetPulseRate(kResourceFood), 0.0f);
  // Of four steps three bring an update, about 0.1 s, which is past the top; the rate is then
  // negative while the icon shrinks back.
  Step(4);  // 0.075 s to the top (an update arrives a step after it was posted), then back
  EXPECT_LT(m_pHud->GetPulseRate(kResourceWood), 0.0f);
  Step(12);
  EXPECT_EQ(m_pHud->GetPulseRate(kResourceWood), 0.0f);
}

TEST_F(LevelHud, ALackOfTwoKindsShakesExactlyThoseTwoIcons) {
  g_pLevel->AddResources(cResources{0, 3, 0, 7});  // the window's amounts: wood and gas
  // The message carries no amounts, only the mark for a lack, so the call above must come first to
  // leave the kinds in the window.
  SendMessage("level", kLevelWindowIncome, 0, kAmountsLackingData);
  for (int k = 0; k < kResourceKindCount; ++k)
    EXPECT_EQ(m_pHud->GetShake(k), k == kResourceWood || k == kResourceGas ? 10.0f : 0.0f) << k;
  // The shake strength is set at once, but the icon itself moves only when the window is updated.
  Step(1);
  EXPECT_NE(Control("level", "icon_wood")->GetOffsetX(), 0.0f);
  // Once the shake has run out, the offset must be exactly 0, or the icon would stay displaced.
  Step(30);
  EXPECT_EQ(m_pHud->GetShake(kResourceWood), 0.0f);
  EXPECT_EQ(Control("level", "icon_wood")->GetOffsetX(), 0.0f);
}

TEST_F(LevelHud, TheMenuButtonOpensThePauseMenu) {
  // A click names its control by index in the last argument, so the name is looked up first.
  SendMessage("level", qel::kMsgClicked, 0, static_cast<uint32_t>(Window("level")->GetControlIndex("menu")));
  Step(2);
  EXPECT_TRUE(GUI().IsWindowShown("escape"));
}

// Elapsed time against the limit T: past T nothing is left, a limit of 0 keeps the bar full.
struct tTimeCase {
  float m_fElapsed;
  float m_fLimit;
  float m_fBar;
};

class TimeBar : public ::testing::TestWithParam<tTimeCase> {};

// The bar is the share of the limit still left: 45 of 90 gives 0.5. At 200 of 90 the plain
// quotient would be about -1.22, so it has to stop at 0, and a limit of 0 must not be divided by.
TEST_P(TimeBar, ShowsTheTimeLeftOfTheLimit) {
  EXPECT_FLOAT_EQ(TimeBarValue(GetParam().m_fElapsed, GetParam().m_fLimit), GetParam().m_fBar);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeBar,
                         testing::Values(tTimeCase{0.0f, 90.0f, 1.0f}, tTimeCase{45.0f, 90.0f, 0.5f},
                                         tTimeCase{90.0f, 90.0f, 0.0f}, tTimeCase{200.0f, 90.0f, 0.0f},
                                         tTimeCase{30.0f, 0.0f, 1.0f}));

}  // namespace
