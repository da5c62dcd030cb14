// The places that planes serve: the delivery place that calls a plane and brings its items back with
// the package, and the medicine place with its cure timer, its alarm and its hint.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/Locale.h"
#include "engine/platform/api/FixedStep.h"
#include "game/objects/items/Item.h"
#include "game/objects/transport/DeliverPlacePlane.h"
#include "game/objects/transport/MedicPlacePlane.h"
#include "game/objects/transport/Plane.h"
#include "game/objects/units/Man.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Two frames of 1/60 s make one fixed step of 1/30 s, which is why a loop that moves a plane and a
// place together calls UpdateBlend twice for each Update.
constexpr float kFrame = 1.0f / 60.0f;
// 3600 rounds, or 120 s of fixed steps. A flight or fall that hangs ends its loop here and then
// fails an expectation instead of blocking the test run.
constexpr int kStepBound = 30 * 120;

class PlanePlacesTest : public cObjectLevelTest {
 protected:
  PlanePlacesTest() {
    m_Sprites.DefineArea("plane", {120, 40});
    m_Sprites.DefineArea("delivery_place0", {80, 40});
    m_Sprites.DefineArea("base3", {80, 40});
    m_Sprites.DefineArea("body", {20, 30});
  }
  cPlane* AddPlane() {
    cPlane* pPlane = Add<cPlane>({0, 0});
    pPlane->SetKind("");
    return pPlane;
  }
  // The cure time in seconds goes in through SetGroup: with 40, the 330 steps of 1/30 s in the
  // timer test leave 29.
  cMedicPlacePlane* AddMedicPlace(int iCureTime) {
    auto* pPlace = Add<cMedicPlacePlane>({600, 300});
    pPlace->SetGroup(iCureTime);
    pPlace->SetKind("");
    return pPlace;
  }
  // The place counts this person as sick while the state is kUnitWaitMedic; moving it to
  // kUnitCarried is enough to settle the place.
  cMan* AddSick() {
    cMan* pSick = Add<cMan>({640, 300});
    pSick->SetName(cMedicPlacePlane::kSickName);
    pSick->SetKind("");
    pSick->AddSprite("body", "body");
    // The qualified call runs cObject's own SetAnimation, whatever cMan declares under that name.
    pSick->cObject::SetAnimation("body", 0);
    pSick->SetState(kUnitWaitMedic);
    return pSick;
  }
  // The plane flies until it has left; the place steps on the fixed step meanwhile.
  static void FlyAcross(cPlane& plane, cGameObject& place) {
    // A plane that is already away ends the loop at once, so it must have been sent off before
    // this is called.
    for (int i = 0; i < kStepBound && plane.GetState() != cPlane::kPlaneAway; ++i) {
      plane.UpdateBlend(kFrame);
      plane.UpdateBlend(kFrame);
      place.Update();
    }
  }
};

TEST_F(PlanePlacesTest, ADeliveryCallsAFreePlaneAndEndsWhenThePlaneHasLeft) {
  // The stock holds exactly the price, so money is no reason for a refusal and the answers below
  // turn on the plane.
  m_Level.m_Stock.Set(kResourceMoney, cDeliverPlacePlane::kPrice);
  auto* pPlace = Add<cDeliverPlacePlane>({600, 300});
  pPlace->SetKind("");
  EXPECT_EQ(pPlace->CanSendUnit(), cDeliverPlacePlane::kSendNoPlane);  // no plane on the level
  EXPECT_EQ(pPlace->UpdateTimer(kFixedStep), kTimerStarted);           // and none to call: try again
  cPlane* pPlane = AddPlane();
  EXPECT_EQ(pPlace->CanSendUnit(), kSendOk);
  EXPECT_EQ(pPlace->GetPrice().Get(kResourceMoney), cDeliverPlacePlane::kPrice);
  cItem* pItem = Add<cItem>({700, 200});
  pItem->SetKind("food");
  pItem->SetPresent(false);
  pPlace->AddItem(pItem);

  EXPECT_EQ(pPlace->UpdateTimer(kFixedStep), kTimerStarted);
  EXPECT_EQ(pPlace->GetCalledPlane(), pPlane);
  EXPECT_EQ(pPlane->GetState(), cPlane::kPlaneCruising);
  EXPECT_EQ(pPlace->CanSendUnit(), cDeliverPlacePlane::kSendNoPlane);  // the only plane is out
  EXPECT_EQ(pPlace->UpdateTimer(kFixedStep), kTimerRunning);
  float fTop = 0.0f;
  // The place is not stepped here, so the package still hangs at its release height when fTop is
  // read.
  for (int i = 0; i < kStepBound && !pPlace->GetPackage().IsFalling(); ++i) pPlane->UpdateBlend(kFrame);
  fTop = pPlace->GetPackage().GetHeight();
  EXPECT_NEAR(fTop, cPlane::kCruiseHeight, 10.0f);
  // A second drop signal while the package falls is ignored.
  pPlace->OnMessage(kMsgPlaneArrived, reinterpret_cast<tMessageParam>(pPlane));
  pPlace->Update();
  EXPECT_NEAR(pPlace->GetPackage().GetHeight(), fTop - cParachute::kFallStep, 1e-3f);
  // The Update before the loop was already one step of the fall, so the count starts at one.
  int iSteps = 1;
  while (pPlace->GetPackage().IsFalling() && iSteps < kStepBound) {
    pPlace->Update();
    ++iSteps;
  }
  EXPECT_NEAR(static_cast<float>(iSteps) * kFixedStep, fTop / 50.0f, 2.0f * kFixedStep);  // 50 px/s
  EXPECT_EQ(pPlace->GetIconCount(), 1);
  // 40 steps are 1.33 s, time for the landed package to bring the hidden item back.
  for (int i = 0; i < 40; ++i) pPlace->Update();
  EXPECT_TRUE(pItem->IsPresent());
  // The plane has stood still in the air since the drop, because the loops above stepped the place
  // alone. It has to leave before the timer is asked for its end.
  FlyAcross(*pPlane, *pPlace);
  EXPECT_EQ(pPlace->UpdateTimer(kFixedStep), kTimerIdle);
  EXPECT_EQ(pPlace->GetCalledPlane(), nullptr);
}

TEST_F(PlanePlacesTest, TheHintGivesTheTimeLeftInMinutesAndSeconds) {
  struct tCase {
    float m_fSeconds;
    const char* m_pShown;
  };
  // Fractions of a second are cut off and a negative time shows as zero: 75.4 gives 75 whole
  // seconds, which is 1 minute and 15 seconds.
  const tCase kCases[] = {
      {75.4f, " 01:15"}, {5.0f, " 00:05"}, {0.0f, " 00:00"}, {600.0f, " 10:00"}, {-3.0f, " 00:00"}};
  for (const tCase& c : kCases) {
    EXPECT_EQ(TimeLeftText(c.m_fSeconds), qel::GetLocaleString("TimeLeft") + c.m_pShown) << c.m_fSeconds;
  }
}

TEST_F(PlanePlacesTest, TheCureTimerRunsOutIntoTheLossOnceAndAPackageRestartsIt) {
  AddSick();
  cMedicPlacePlane* pPlace = AddMedicPlace(40);
  cPlane* pPlane = AddPlane();
  EXPECT_EQ(pPlace->GetServiceType(), kTypePlane);
  EXPECT_EQ(pPlace->GetPrice().Get(kResourceGas), cMedicPlacePlane::kPrice);
  // 330 steps are 11 s, and 40 - 11 = 29 s left, at which the alarm is on.
  for (int i = 0; i < 30 * 11; ++i) pPlace->Update();
  EXPECT_NEAR(pPlace->GetTimeLeft(), 29.0f, 0.1f);
  EXPECT_TRUE(pPlace->HasAlarm());
  ASSERT_EQ(m_Level.m_vPulses.size(), 1u);
  EXPECT_TRUE(m_Level.m_vPulses[0]);
  EXPECT_EQ(pPlace->GetSickCount(), 1);

  // The test sends the plane itself, with no order or timer call. The package may still be falling
  // when the plane has left, so the loop after the flight steps the place until it lands.
  pPlane->FlyOver(pPlace);
  FlyAcross(*pPlane, *pPlace);
  for (int i = 0; i < kStepBound && pPlace->GetPackage().IsFalling(); ++i) pPlace->Update();
  EXPECT_NEAR(pPlace->GetTimeLeft(), 40.0f, 0.1f);
  // One more step lets the place take the alarm back, now that the landing has put the time up to
  // 40 again.
  pPlace->Update();
  EXPECT_FALSE(pPlace->HasAlarm());
  EXPECT_FALSE(m_Level.m_vPulses[0]);

  // 1230 steps are 41 s, one more than the cure time. The time left stops at exactly zero and does
  // not go to -1.
  for (int i = 0; i < 30 * 41; ++i) pPlace->Update();
  EXPECT_EQ(m_Level.m_sGameOver, "GameOver_TimerCure");
  EXPECT_EQ(pPlace->GetTimeLeft(), 0.0f);
}

TEST_F(PlanePlacesTest, ACureTimeOfZeroHasExpiredAndAPlaceWithoutSickIsSettled) {
  AddSick();
  // Zero is a time that has run out, not a place without a timer: the first Update already loses
  // the level.
  cMedicPlacePlane* pExpired = AddMedicPlace(0);
  pExpired->Update();
  EXPECT_EQ(m_Level.m_sGameOver, "GameOver_TimerCure");

  // The second half needs a level with nobody waiting, and an empty m_sGameOver so that the loss
  // above is not taken for a new one.
  m_Level.Clear();
  m_Level.m_sGameOver.clear();
  cMedicPlacePlane* pCalm = AddMedicPlace(1);
  // 90 steps are 3 s, three times the cure time, so a timer that still ran would have lost.
  for (int i = 0; i < 90; ++i) pCalm->Update();
  EXPECT_TRUE(pCalm->IsSettled());
  EXPECT_EQ(m_Level.m_sGameOver, "");
}

TEST_F(PlanePlacesTest, TheCureTimerStandsStillOnceTheLevelIsOver) {
  AddSick();
  cMedicPlacePlane* pPlace = AddMedicPlace(2);
  m_Level.m_iFinishFlags = kFinishedBit;  // won a moment ago: the celebration runs
  // 150 steps are 5 s against a cure time of 2 s, and afterwards not even one step may be missing
  // from it.
  for (int i = 0; i < 30 * 5; ++i) pPlace->Update();
  EXPECT_FLOAT_EQ(pPlace->GetTimeLeft(), 2.0f);
  EXPECT_EQ(m_Level.m_sGameOver, "");
}

TEST_F(PlanePlacesTest, ThePlaceSettlesWhenTheSickPersonNoLongerWaits) {
  cMan* pSick = AddSick();
  cMedicPlacePlane* pPlace = AddMedicPlace(5);
  pPlace->Update();
  EXPECT_FALSE(pPlace->IsSettled());
  pSick->SetState(kUnitCarried);
  pPlace->Update();
  EXPECT_TRUE(pPlace->IsSettled());
  // 300 steps are 10 s, twice the cure time: a settled place no longer loses the level.
  for (int i = 0; i < 300; ++i) pPlace->Update();
  EXPECT_EQ(m_Level.m_sGameOver, "");
}

}  // namespace
}  // namespace qel::test
