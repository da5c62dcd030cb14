// The plane's flight: where it starts, its drop over a target, the descent onto the runway with the
// roll-out length, the take-off and climb, and the beacon that a night landing needs.
#include <gtest/gtest.h>

#include <cmath>

#include "game/objects/transport/Beacon.h"
#include "game/objects/transport/Plane.h"
#include "game/scene/decor/Node.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;  // the frame time the flights are stepped with
constexpr int kFrameBound = 60 * 120;   // frames after which a flight that has not ended has hung

class PlaneTest : public cObjectLevelTest {
 protected:
  PlaneTest() {
    m_Sprites.DefineArea("plane", {120, 40});
    m_Sprites.DefineArea("plane_shadow", {120, 20});
    m_Sprites.DefineArea("beacon", {16, 16}, 2);
  }
  cPlane* AddPlane() {
    cPlane* pPlane = Add<cPlane>({0, 0});
    pPlane->SetKind("");
    return pPlane;
  }
  // Flies frame by frame until the plane is in the state; false when it never gets there.
  static bool FlyUntil(cPlane& plane, int iState) {
    // The state is tested before each frame, so a plane that is already in the wanted state does
    // not move. Waiting for kPlaneAway therefore makes sense only after a flight has begun.
    for (int i = 0; i < kFrameBound && plane.GetState() != iState; ++i) plane.UpdateBlend(kFrame);
    return plane.GetState() == iState;
  }
  // FlyWithLanding finds its points by name, so they have to be on the level before it is called.
  cNode* AddPoint(const char* pName, vec2 position) {
    cNode* pNode = Add<cNode>(position);
    pNode->SetName(pName);
    return pNode;
  }
};

TEST_F(PlaneTest, ADropFlightStartsOffTheLeftEdgeOnTheLineAndTellsTheTargetOnce) {
  cPlane* pPlane = AddPlane();
  EXPECT_EQ(pPlane->GetState(), cPlane::kPlaneAway);
  auto* pTarget = Add<cTarget>({700, 300}, kTypeMedicPlacePlane);
  pPlane->FlyOver(pTarget);
  const vec2 start = pPlane->GetGroundPoint();
  // The right edge of the frame lies at or left of zero, by less than one kStartStep. For a frame
  // 120 wide, start.x is at most -120 and greater than -120 - kStartStep.
  EXPECT_LE(start.x + pPlane->GetFrameRect().w, 0.0f);
  EXPECT_GT(start.x + pPlane->GetFrameRect().w, -cPlane::kStartStep);  // the first point that is off
  // On the line through the target: the offset is a multiple of the line's direction.
  const vec2 offset = pTarget->GetPosition() - start;
  // The cross product of two vectors is zero when they are parallel, so this checks the direction
  // and leaves the distance to the target open.
  EXPECT_NEAR(offset.x * kTransportLine.y - offset.y * kTransportLine.x, 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(pPlane->GetSpeed(), cPlane::kCruiseSpeed);

  pPlane->UpdateBlend(kFrame);
  EXPECT_NEAR((pPlane->GetGroundPoint() - start).Length(), cPlane::kCruiseSpeed * kFrame, 1e-3f);
  // The ground point runs along the line, while the drawn position is lifted off it by the height,
  // added to y.
  EXPECT_FLOAT_EQ(pPlane->GetPosition().y, pPlane->GetGroundPoint().y + cPlane::kCruiseHeight);
  ASSERT_TRUE(FlyUntil(*pPlane, cPlane::kPlaneAway));
  // Counted over the whole flight, so a plane that signalled again in later frames past the target
  // would fail here.
  EXPECT_EQ(pTarget->m_mMessages[kMsgPlaneArrived], 1);
  EXPECT_GT(pPlane->GetGroundPoint().x, cPlane::kAwayX);
  EXPECT_EQ(pPlane->GetDropTarget(), nullptr);
  EXPECT_EQ(m_Level.CountPosted(kEventRecount), 1);
  EXPECT_EQ(m_Level.m_vPosted.back(), (tLevelEventSeen{kEventRecount, kTaskPlaneAway}));
}

TEST_F(PlaneTest, TheRollOutStopsAfterHalfTheRunwayOrTheDefaultLength) {
  struct tCase {
    bool m_bTakeOffPoint;
    float m_fRoll;  // px from touchdown to the stop
  };
  // With the take-off point 400 px along the line the roll is half of that, 200 px. Without the
  // point kDefaultRunway itself is the roll and is not halved.
  for (const tCase& c : {tCase{true, 200.0f}, tCase{false, cPlane::kDefaultRunway}}) {
    SCOPED_TRACE(c.m_bTakeOffPoint);
    // The take-off point of the first round has to go, or the second round would measure its roll
    // by it instead of the default.
    m_Level.Clear();
    cPlane* pPlane = AddPlane();
    const vec2 landing{600, 300};
    AddPoint("landing", landing);
    if (c.m_bTakeOffPoint) AddPoint("takeoffing", landing + kTransportLine * 400.0f);
    pPlane->FlyWithLanding();
    ASSERT_EQ(pPlane->GetState(), cPlane::kPlaneCruising);
    float fLowest = cPlane::kCruiseSpeed;
    // FlyUntil would hide the frames in between, and the lowest speed has to be read in each frame
    // of the descent.
    for (int i = 0; i < kFrameBound && pPlane->GetState() != cPlane::kPlaneRollOut; ++i) {
      pPlane->UpdateBlend(kFrame);
      if (pPlane->GetState() == cPlane::kPlaneDescent) fLowest = std::min(fLowest, pPlane->GetSpeed());
    }
    ASSERT_EQ(pPlane->GetState(), cPlane::kPlaneRollOut);
    EXPECT_GE(fLowest, cPlane::kMinDescentSpeed);
    EXPECT_FLOAT_EQ(pPlane->GetHeight(), 0.0f);
    const vec2 touchdown = pPlane->GetGroundPoint();
    ASSERT_TRUE(FlyUntil(*pPlane, cPlane::kPlaneStanding));
    // The plane moves in whole frames and may stop slightly off the computed length, hence the 3
    // px.
    EXPECT_NEAR((pPlane->GetGroundPoint() - touchdown).Length(), c.m_fRoll, 3.0f);
    EXPECT_FLOAT_EQ(pPlane->GetAngle(), 0.0f);
    EXPECT_EQ(m_Level.m_iLandings, 1);
    EXPECT_EQ(m_Level.m_vPosted.back(),
              (tLevelEventSeen{kEventPlane, reinterpret_cast<tMessageParam>(pPlane)}));
    // The level serves both rounds, and each expects exactly one landing.
    m_Level.m_iLandings = 0;
  }
}

TEST_F(PlaneTest, TakeOffWaitsTwoSecondsThenClimbsBackToCruiseAndLeaves) {
  cPlane* pPlane = AddPlane();
  AddPoint("landing", {600, 300});
  AddPoint("takeoffing", vec2{600, 300} + kTransportLine * 400.0f);
  pPlane->FlyWithLanding();
  ASSERT_TRUE(FlyUntil(*pPlane, cPlane::kPlaneStanding));
  pPlane->TakeOff();
  EXPECT_EQ(pPlane->GetState(), cPlane::kPlaneWaiting);
  int iFrames = 0;
  while (pPlane->GetState() == cPlane::kPlaneWaiting && iFrames < kFrameBound) {
    pPlane->UpdateBlend(kFrame);
    ++iFrames;
  }
  // The count can be off by a frame at either end. For a wait of 2 s that means 118 to 122 frames.
  EXPECT_NEAR(static_cast<float>(iFrames) * kFrame, cPlane::kTakeOffWait, 2.0f * kFrame);
  ASSERT_TRUE(FlyUntil(*pPlane, cPlane::kPlaneClimb));
  // Read in the first frame of the climb, before the plane gathers more speed.
  EXPECT_FLOAT_EQ(pPlane->GetSpeed(), cPlane::kTakeOffSpeed);
  float fFastest = 0.0f;
  for (int i = 0; i < kFrameBound && pPlane->GetState() == cPlane::kPlaneClimb; ++i) {
    pPlane->UpdateBlend(kFrame);
    fFastest = std::max(fFastest, pPlane->GetSpeed());
  }
  // The climb may reach the cruising speed but not pass it, and it ends at exactly the cruising
  // height, with no remainder left over from the last frame.
  EXPECT_LE(fFastest, cPlane::kCruiseSpeed);
  EXPECT_EQ(pPlane->GetState(), cPlane::kPlaneCruising);
  EXPECT_FLOAT_EQ(pPlane->GetHeight(), cPlane::kCruiseHeight);
  EXPECT_TRUE(FlyUntil(*pPlane, cPlane::kPlaneAway));
}

TEST_F(PlaneTest, WhereTheLandingNeedsTheBeaconTheDaylightPlaneFliesOver) {
  m_Level.InitLevel("404");
  cPlane* pPlane = AddPlane();
  AddPoint("landing", {600, 300});
  Add<cBeacon>({500, 300})->SetKind("");  // lit, but it is day
  pPlane->FlyWithLanding();
  bool bDescended = false;
  // Each frame is looked at because the end state alone would not show a descent that was begun
  // and then broken off.
  for (int i = 0; i < kFrameBound && pPlane->GetState() != cPlane::kPlaneAway; ++i) {
    pPlane->UpdateBlend(kFrame);
    bDescended = bDescended || pPlane->GetState() == cPlane::kPlaneDescent;
  }
  EXPECT_FALSE(bDescended);
  EXPECT_EQ(pPlane->GetState(), cPlane::kPlaneAway);
  EXPECT_EQ(m_Level.m_iLandings, 0);
}

TEST_F(PlaneTest, WithoutALandingPointTheCallChangesNothing) {
  cPlane* pPlane = AddPlane();
  pPlane->FlyWithLanding();
  // The plane was away before the call and still is, so a missing point does not start a flight
  // over the level either.
  EXPECT_EQ(pPlane->GetState(), cPlane::kPlaneAway);
}

TEST_F(PlaneTest, InTheEditorTheFlightGoesOnButThePlaneStaysPut) {
  cPlane* pPlane = AddPlane();
  // The flight starts in the normal mode and runs for one frame, so the plane has a position in
  // the air before the editor is switched on.
  pPlane->FlyOver(Add<cTarget>({700, 300}, kTypeMedicPlacePlane));
  pPlane->UpdateBlend(kFrame);
  const vec2 position = pPlane->GetPosition();
  const vec2 ground = pPlane->GetGroundPoint();
  m_Level.SetMode(kModeEditor);
  pPlane->UpdateBlend(kFrame);
  // The flight is reckoned on the ground point, which moves on; the drawn position is left exactly
  // as it was.
  EXPECT_NE(pPlane->GetGroundPoint().x, ground.x);
  EXPECT_EQ(pPlane->GetPosition(), position);
}

}  // namespace
}  // namespace qel::test
