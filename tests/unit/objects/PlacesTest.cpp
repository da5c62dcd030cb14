// The gas tap, the trigger area and the dirty water: a tap closes once for good and tells the level,
// a trigger notices units crossing its clamped circle and lets off-road vehicles smoke, and a patch
// of dirty water fades by its corners and over time.
#include <gtest/gtest.h>

#include <string>

#include "game/objects/places/DirtyWater.h"
#include "game/objects/places/Tap.h"
#include "game/objects/places/Trigger.h"
#include "game/objects/vehicles/Offroad.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Sets up taps, triggers and patches of dirty water in the fake level and moves their time on in
// two ways: UpdateTimer drives a tap's work alone, while Step advances the level and with it the
// triggers and the fading. For triggers the order matters, because the units have to exist before
// the first Step to be noticed.
class PlacesTest : public cObjectLevelTest {};

TEST_F(PlacesTest, ATapClosesAfterItsWorkAndThenRefusesOrders) {
  auto* pTap = Add<cTap>({140, 100});
  pTap->SetKind("");
  m_Level.AttachToRoad(pTap);
  EXPECT_EQ(pTap->GetState(), kTapOpen);
  EXPECT_EQ(pTap->GetPrice().Get(kResourceFood), cTap::kFoodPrice);
  EXPECT_EQ(pTap->GetServiceType(), kTypeWorker);
  EXPECT_FALSE(pTap->GetHint().empty());
  const rect ground = pTap->GetGroundRect();
  // The ground area is 48 by 36 and centred on the tap: 140 - 24 = 116 and 100 - 18 = 82.
  EXPECT_EQ(ground, (rect{116.0f, 82.0f, 48.0f, 36.0f}));
  // Drops earlier sounds, so that the closing sound must be the only one in the list.
  PlayedSounds().clear();
  int iCalls = 0;
  int iAnswer = kTimerStarted;
  for (; iCalls < 200 && (iCalls == 0 || iAnswer != kTimerIdle); ++iCalls)
    iAnswer = pTap->UpdateTimer(kFixedStep);
  EXPECT_EQ(iCalls, 92);  // 3 s: the start, 90 running steps, the end
  EXPECT_EQ(pTap->GetState(), kTapClosed);
  EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"gas_stop"});
  ASSERT_EQ(m_Level.CountPosted(kEventTapClosed), 1);
  // The event carries the tap's id, which lets the level tell which tap was closed.
  EXPECT_EQ(m_Level.m_vPosted.back().m_Value, static_cast<tMessageParam>(pTap->GetId()));
  EXPECT_EQ(pTap->CanSendUnit(), kSendNothingToDo);
  EXPECT_TRUE(pTap->GetHint().empty());
}

// A second of level steps leaves the wheel on frame 0; only the work timer turns it.
TEST_F(PlacesTest, TheTapsWheelTurnsOnlyWhileItIsWorked) {
  m_Sprites.DefineArea("tap", {48, 36}, 8);
  auto* pTap = Add<cTap>({140, 100});
  pTap->SetKind("");
  for (int i = 0; i < 30; ++i) m_Level.Step();
  EXPECT_EQ(pTap->GetFrame(), 0);
  for (int i = 0; i < 10; ++i) pTap->UpdateTimer(kFixedStep);
  EXPECT_GT(pTap->GetFrame(), 0);
}

// The group number doubles as the radius in pixels, held between 24 and 1366, so 10 and -3 both
// give 24. The frame is the square round the circle: radius 72 at (300, 300) starts at (228, 228)
// and is 144 wide.
TEST_F(PlacesTest, TheTriggersRadiusIsItsGroupClamped) {
  struct tRow {
    int m_iGroup;
    float m_fRadius;
  };
  for (const tRow& row : {tRow{10, 24.0f}, tRow{72, 72.0f}, tRow{5000, 1366.0f}, tRow{-3, 24.0f}}) {
    auto* pTrigger = Add<cTrigger>({300, 300});
    pTrigger->SetGroup(row.m_iGroup);
    EXPECT_FLOAT_EQ(pTrigger->GetRadius(), row.m_fRadius) << row.m_iGroup;
    EXPECT_EQ(pTrigger->GetFrameRect(),
              (rect{300 - row.m_fRadius, 300 - row.m_fRadius, 2 * row.m_fRadius, 2 * row.m_fRadius}));
  }
  EXPECT_EQ(cTrigger(&m_Level).GetRadius(), 72.0f);
}

// With radius 40 a distance of 40 still counts as inside, while 41 is outside and ends the smoke
// on the next step.
TEST_F(PlacesTest, AnOffroadSmokesWhileItIsInsideATrigger) {
  auto* pTrigger = Add<cTrigger>({200, 100});
  pTrigger->SetGroup(40);
  auto* pOffroad = Add<cOffroad>({240, 100});  // exactly on the circle: inside
  pOffroad->SetKind("");
  pOffroad->SetState(kUnitIdle);
  m_Level.Step();
  ASSERT_EQ(pTrigger->GetInside().size(), 1u);
  EXPECT_TRUE(pOffroad->IsSmokeEnabled());
  pOffroad->SetPosition(241, 100);
  m_Level.Step();
  EXPECT_TRUE(pTrigger->GetInside().empty());
  EXPECT_FALSE(pOffroad->IsSmokeEnabled());
}

// The late vehicle stands at the very centre, so only the time it was made can keep it out of the
// list.
TEST_F(PlacesTest, UnitsMadeAfterTheFirstStepAreNotWatched) {
  auto* pTrigger = Add<cTrigger>({200, 100});
  Add<cOffroad>({500, 500})->SetKind("");
  m_Level.Step();
  auto* pLate = Add<cOffroad>({200, 100});
  pLate->SetKind("");
  m_Level.Step();
  EXPECT_TRUE(pTrigger->GetInside().empty());
  EXPECT_FALSE(pLate->IsSmokeEnabled());
}

// The last four decimal digits stand for the corners, thousands first, and any digit but 0 means
// opaque. 21905 leaves 1, 9, 0, 5, so only the third corner is clear, and 11 reads as 0011.
TEST_F(PlacesTest, DirtyWaterCornersFollowTheGroupsDigits) {
  struct tRow {
    int m_iGroup;
    bool m_abOpaque[4];  // bottom-left, bottom-right, top-right, top-left
  };
  const tRow kRows[] = {{1111, {true, true, true, true}},
                        {1100, {true, true, false, false}},
                        {11, {false, false, true, true}},
                        {0, {false, false, false, false}},
                        {21905, {true, true, false, true}}};
  for (const tRow& row : kRows) {
    cDirtyWater water(&m_Level);
    water.SetGroup(row.m_iGroup);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(water.IsCornerOpaque(i), row.m_abOpaque[i]) << row.m_iGroup << " " << i;
  }
}

TEST_F(PlacesTest, DirtyWaterFadesOutInASecondAndBackIn) {
  auto* pWater = Add<cDirtyWater>({100, 100});
  pWater->SetKind("");
  EXPECT_FLOAT_EQ(pWater->GetOpacity(), 1.0f);
  pWater->Show(false);
  int iSteps = 0;
  while (pWater->GetOpacity() > 0.0f && iSteps < 100) {
    m_Level.Step();
    ++iSteps;
  }
  // A full fade takes 1 s, or 30 steps, with one step of slack for float rounding.
  EXPECT_NEAR(iSteps, 30, 1);
  EXPECT_FLOAT_EQ(pWater->GetFadeRate(), 0.0f);
  pWater->Show(true);
  // Ten steps more than the fade needs, so the opacity must stop at 1 and the rate fall back to 0.
  for (int i = 0; i < 40; ++i) m_Level.Step();
  EXPECT_FLOAT_EQ(pWater->GetOpacity(), 1.0f);
  EXPECT_FLOAT_EQ(pWater->GetFadeRate(), 0.0f);
}

}  // namespace
}  // namespace qel::test
