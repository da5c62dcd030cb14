// The bonfire: its temperature steps while fed and unfed, the freezing of its waiting people that
// loses the level once, its wood paid each second of burning, the lamps of the dark levels, the alarm
// with its gauge and highlight, and a click on the burning fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Locale.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/objects/units/Man.h"
#include "game/scene/particles/ParticlesInfo.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Steps a bonfire by hand in a fake level and compares its temperature, wood and alarm with worked
// numbers. Two calls drive it: Update moves the temperature and settles the lit state, while
// UpdateTimer stands for the worker's labour and takes the wood. Feed has to come first where a
// test needs a burning fire, since it sends the start message and makes the first timer call.
// Results are read from the fire and from what the fake level recorded, such as game overs,
// highlights and floating texts.
class BonfireTest : public cObjectLevelTest {
 protected:
  BonfireTest() {
    m_Sprites.DefineArea("bonfire", {40, 40});
    GetParticlePresets().Set("fire", cParticlesInfo());
    GetParticlePresets().Set("smoke", cParticlesInfo());
  }
  // Clears the presets the constructor registered, so the next test starts without them.
  ~BonfireTest() override { GetParticlePresets().Clear(); }

  cBonfire* AddBonfire(int iGroup = 0) {
    auto* pBonfire = Add<cBonfire>({180.0f, 140.0f});
    pBonfire->SetGroup(iGroup);
    // The kind is set last, after the group, which decides between a plain fire and a lamp.
    pBonfire->SetKind("anything");
    return pBonfire;
  }
  // A person named "bonfire" waiting by the fire (no base to go to).
  cMan* AddWaitingPerson(int iState = kUnitNoBase) {
    auto* pPerson = Add<cMan>({200.0f, 100.0f});
    pPerson->SetName("bonfire");
    // The state decides whether the person counts as waiting: kUnitNoBase waits, while kUnitIdle
    // counts as gone.
    pPerson->SetState(iState);
    return pPerson;
  }
  // A worker standing at the fire: its work started on it.
  void Feed(cBonfire* pBonfire) {
    pBonfire->OnMessage(kMsgWorkStarted, 0);
    // The first timer call after the message must report the start; later calls count the work. A
    // failed ASSERT here leaves only this helper, not the calling test.
    ASSERT_EQ(pBonfire->UpdateTimer(kFixedStep), kTimerStarted);
  }
};

TEST_F(BonfireTest, TheTemperatureRisesFastBelowTheAlarmAndSlowlyAboveIt) {
  struct tCase {
    float m_fFrom;
    float m_fTo;
  };
  // One step is 1/30 s. Below the alarm a fed fire gains about 0.0026667 a step (0.08 a second),
  // so 0.39 becomes 0.3926667. Above it the gain is 0.0006 (0.018 a second), so 0.41 becomes
  // 0.4106. From 0.9999 that gain would pass 1.0, so the result is held at 1.0.
  const std::vector<tCase> vCases = {
      {0.39f, 0.3926667f}, {0.41f, 0.4106f}, {0.9999f, 1.0f}, {0.0f, 0.0026667f}};
  for (const tCase& c : vCases) {
    cBonfire* pBonfire = AddBonfire();
    Feed(pBonfire);
    pBonfire->SetTemperature(c.m_fFrom);
    pBonfire->Update();
    EXPECT_NEAR(pBonfire->GetTemperature(), c.m_fTo, 1e-6f) << c.m_fFrom;
    m_Level.RemoveObject(pBonfire);
  }
}

TEST_F(BonfireTest, TheThousandAndFirstUnfedStepFreezesThePeopleAndLosesTheLevelOnce) {
  cBonfire* pBonfire = AddBonfire();
  AddWaitingPerson();
  // An unfed fire loses about 0.001 a step, so 1000 steps from 1.0 still leave a little heat and
  // the next step brings it to zero.
  for (int i = 0; i < 1000; ++i) pBonfire->Update();
  EXPECT_GT(pBonfire->GetTemperature(), 0.0f);
  EXPECT_EQ(m_Level.m_iGameOvers, 0);
  pBonfire->Update();
  EXPECT_EQ(m_Level.m_iGameOvers, 1);
  EXPECT_EQ(m_Level.m_sGameOver, "GameOver_PeopleFreezed");
  EXPECT_EQ(pBonfire->GetTemperature(), 0.0f);
  // Further steps at zero must neither push the temperature below zero nor report a second game
  // over.
  for (int i = 0; i < 100; ++i) pBonfire->Update();
  EXPECT_EQ(m_Level.m_iGameOvers, 1);
  EXPECT_EQ(pBonfire->GetTemperature(), 0.0f);
}

TEST_F(BonfireTest, TheColdWaitsForTheFirstOrderAndSparesPeopleWhoNoLongerWait) {
  cBonfire* pBonfire = AddBonfire();
  cMan* pPerson = AddWaitingPerson();
  m_Level.m_bNoOrderYet = true;
  // 2000 steps are about twice what a full fire needs to go cold, so an unchanged 1.0 shows that
  // the cooling has not begun.
  for (int i = 0; i < 2000; ++i) pBonfire->Update();
  EXPECT_EQ(pBonfire->GetTemperature(), 1.0f);
  m_Level.m_bNoOrderYet = false;
  pPerson->SetState(kUnitIdle);  // taken home: it no longer waits
  for (int i = 0; i < 2000; ++i) pBonfire->Update();
  EXPECT_TRUE(pBonfire->ArePeopleGone());
  EXPECT_EQ(m_Level.m_iGameOvers, 0);
}

TEST_F(BonfireTest, AFireWithoutPeopleNeverRaisesTheAlarm) {
  cBonfire* pBonfire = AddBonfire();
  for (int i = 0; i < 2000; ++i) pBonfire->Update();
  EXPECT_TRUE(pBonfire->ArePeopleGone());
  EXPECT_EQ(pBonfire->GetHighlightId(), -1);
  EXPECT_EQ(m_Level.m_iGameOvers, 0);
}

TEST_F(BonfireTest, BelowTheAlarmTheGaugeFliesInAndTheFireIsHighlightedUntilItIsWarmAgain) {
  cBonfire* pBonfire = AddBonfire();
  AddWaitingPerson();
  // Two unfed steps of about 0.001 take 0.401 to about 0.399, just under the alarm at 0.4.
  pBonfire->SetTemperature(0.401f);
  pBonfire->Update();
  pBonfire->Update();
  EXPECT_GT(pBonfire->GetHighlightId(), 0);
  EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"temperature_start", "thermometer_fly"}));
  for (int i = 0; i < 60; ++i) pBonfire->Update();
  EXPECT_EQ(pBonfire->GetGauge().m_fBlend, 1.0f);  // 0.8 a second: in after 1.25 s
  EXPECT_EQ(pBonfire->GetGauge().m_fBlendSpeed, 0.0f);
  // The id is kept now because the fire drops it to -1 once the highlight stops, and the level's
  // record is compared with it below.
  const int iHighlight = pBonfire->GetHighlightId();
  Feed(pBonfire);
  // After 62 cold steps the fire stands near 0.339, so at 0.0026667 a step it needs about 23 steps
  // to reach the alarm. The limit of 200 only keeps a fire that never warms from hanging the test.
  for (int i = 0; i < 200 && pBonfire->GetTemperature() < cBonfire::kAlarm; ++i) pBonfire->Update();
  pBonfire->Update();
  EXPECT_EQ(pBonfire->GetHighlightId(), -1);
  EXPECT_EQ(m_Level.m_vStoppedHighlights, std::vector<int>{iHighlight});
  EXPECT_LT(pBonfire->GetGauge().m_fBlendSpeed, 0.0f);
}

TEST_F(BonfireTest, AFedFireBurnsAWoodASecondAndStopsWhenTheWoodRunsOut) {
  cBonfire* pBonfire = AddBonfire();
  m_Level.m_Stock = {0, 2, 0, 0, 0};
  Feed(pBonfire);
  EXPECT_TRUE(pBonfire->IsLit());
  int iResult = kTimerRunning;
  int iSteps = 0;
  // The loop ends with the first result other than running, and the limit of 200 steps turns
  // endless burning into a failure.
  for (; iSteps < 200 && iResult == kTimerRunning; ++iSteps) iResult = pBonfire->UpdateTimer(kFixedStep);
  EXPECT_EQ(iResult, kTimerIdle);  // the third second finds no wood
  EXPECT_EQ(m_Level.m_Stock, cResources());
  EXPECT_NEAR(static_cast<float>(iSteps) * kFixedStep, 3.0f, 0.1f);
  EXPECT_EQ(pBonfire->GetWorkingUnits(), 0);
  pBonfire->Update();
  EXPECT_FALSE(pBonfire->IsLit());
  EXPECT_FALSE(m_Level.m_bBonfireFlag);
}

TEST_F(BonfireTest, AFasterWorkerBurnsTheWoodFaster) {
  cBonfire* pBonfire = AddBonfire();
  m_Level.m_Stock = {0, 100, 0, 0, 0};
  Feed(pBonfire);
  // 300 steps of 1.6/30 s add up to 16 s of work, hence 16 wood, give or take one for rounding at
  // the end.
  for (int i = 0; i < 300; ++i) pBonfire->UpdateTimer(1.6f * kFixedStep);  // 10 s of work at 1.6
  EXPECT_NEAR(100 - m_Level.m_Stock.Get(kResourceWood), 16, 1);
}

TEST_F(BonfireTest, APaidSecondRisesAsAMinusOneWoodOverTheFire) {
  cBonfire* pBonfire = AddBonfire();
  m_Level.m_Stock = {0, 5, 0, 0, 0};
  Feed(pBonfire);
  // 31 steps are just over one second of work, so rounding cannot leave the first payment short
  // and the second is still far off.
  for (int i = 0; i < 31; ++i) pBonfire->UpdateTimer(kFixedStep);
  EXPECT_EQ(m_Level.m_Stock.Get(kResourceWood), 4);
  const cResources one{0, 1, 0, 0, 0};
  EXPECT_EQ(m_Level.m_vFloatingTexts, std::vector<std::string>{"-" + one.ToTextEx(false)});
}

TEST_F(BonfireTest, StopFeedingPutsTheFireOutOnTheNextStep) {
  cBonfire* pBonfire = AddBonfire();
  m_Level.m_Stock = {0, 5, 0, 0, 0};
  Feed(pBonfire);
  pBonfire->StopFeeding();
  EXPECT_TRUE(pBonfire->IsLit());
  // StopFeeding alone changes nothing visible: the next timer call releases the worker, and the
  // Update after it puts the fire out.
  EXPECT_EQ(pBonfire->UpdateTimer(kFixedStep), kTimerIdle);  // the worker lets go
  pBonfire->Update();
  EXPECT_FALSE(pBonfire->IsLit());
  EXPECT_FALSE(pBonfire->IsWorking());
  EXPECT_FALSE(m_Level.m_bBonfireFlag);
}

TEST_F(BonfireTest, AnUnlitFireCostsOneWoodAndALitOneTakesNoOrder) {
  SetLocaleString("bonfire", "Bonfire");
  SetLocaleString("stop_bonfire", "Let it burn down");
  SetLocaleString("Price", "Price");
  cBonfire* pBonfire = AddBonfire();
  EXPECT_EQ(pBonfire->GetPrice(), (cResources{0, 1, 0, 0, 0}));
  EXPECT_EQ(pBonfire->GetServiceType(), kTypeWorker);
  // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
  // price text after it open.
  EXPECT_EQ(pBonfire->GetHint().rfind("Bonfire\nPrice: ", 0), 0u);
  Feed(pBonfire);
  EXPECT_EQ(pBonfire->CanSendUnit(), kSendOk);
  EXPECT_EQ(pBonfire->GetHint(), "Let it burn down");
  // Drops the strings set above so that they do not reach other tests.
  ResetLocaleTable();
}

TEST_F(BonfireTest, AGroupNumberMakesALampThatGlowsWhileLitAndHasNoGauge) {
  cBonfire* pLamp = AddBonfire(250);
  EXPECT_TRUE(pLamp->IsLightOnly());
  // The group number is scaled by 0.8: 250 gives 200.
  EXPECT_EQ(pLamp->GetLightRadius(), 200.0f);
  ASSERT_EQ(m_Level.m_vGlowSpots.size(), 1u);
  EXPECT_FALSE(m_Level.m_vGlowSpots[0]);
  Feed(pLamp);
  EXPECT_TRUE(m_Level.m_vGlowSpots[0]);
  for (int i = 0; i < 2000; ++i) pLamp->Update();
  EXPECT_EQ(pLamp->GetTemperature(), 1.0f);
  EXPECT_EQ(pLamp->GetHighlightId(), -1);
  pLamp->Extinguish();
  EXPECT_FALSE(m_Level.m_vGlowSpots[0]);
  EXPECT_EQ(AddBonfire()->GetLightRadius(), 240.0f);  // 0.8 of the default 300
}

}  // namespace
}  // namespace qel::test
