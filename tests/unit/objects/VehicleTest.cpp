// The vehicles: their speeds and work rates by bonus, the boat's wood run with its sounds and its
// trip home, the crane's working poses, the dog's water area, and the helicopter's flight from the
// rotor's start to the landing with its passenger, a person or an animal.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteBatch.h"
#include "game/objects/animals/Animal.h"
#include "game/objects/buildings/Heliport.h"
#include "game/objects/items/Bonus.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/people/Person.h"
#include "game/objects/units/Base.h"
#include "game/objects/vehicles/Boat.h"
#include "game/objects/vehicles/Crane.h"
#include "game/objects/vehicles/Helicopter.h"
#include "game/objects/vehicles/Offroad.h"
#include "game/objects/vehicles/RescueDog.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Runs boats, cranes, dogs and a helicopter in a fake level and checks the states, speeds, sounds
// and stock that result. A typical test places a base or a target, hands a unit an order through
// Send or SetOrder, then steps the whole level with StepUntil until the wanted state shows. Tests
// that loop over cases share one m_Level, so bonus mask, stock and sound list are set anew
// wherever an expectation depends on them. The helicopter tests call Land before giving an order,
// because the machine stays out of service until its heliport is built.
class VehicleTest : public cObjectLevelTest {
 protected:
  // The work time decides how many steps a unit later spends at the target. Attaching the target
  // to the road gives the route asked for in Send a place to end.
  cTarget* AddTarget(vec2 position, int iType, float fWorkTime) {
    cTarget* pTarget = Add<cTarget>(position, iType);
    pTarget->SetWorkTime(fWorkTime);
    m_Level.AttachToRoad(pTarget);
    return pTarget;
  }
  // Sends the unit along the road to the target with a new order for it.
  void Send(cMan* pUnit, cGameObject* pTarget, int iUnitType) {
    // The unit receives the address of the order the level holds, so this must stay a reference: a
    // copy would leave the unit working on an order the level does not know. The unit is entered
    // before GoToTarget, so the order is complete when the trip begins.
    cWorkOrder& order = m_Level.AddOrder(pTarget, iUnitType);
    order.m_pUnit = pUnit;
    pUnit->GoToTarget(m_Level.FindRoute(pUnit, pTarget, false, false), &order);
  }
  // Steps until the object is in the state; answers the steps taken, or -1 after the limit.
  int StepUntil(const cObject& object, int iState, int iLimit = 3000) {
    // The state is looked at before each step, so an object already in the state answers 0 and
    // nothing moves. That is why callers test for >= 0. The state after the very last step is not
    // looked at: with a limit of 100 the checks follow 0 to 99 steps.
    for (int i = 0; i < iLimit; ++i) {
      if (object.GetState() == iState) return i;
      m_Level.Step();
    }
    return -1;
  }
  static int Bit(int iKind) { return 1 << iKind; }
};

// The mask holds one bit per bonus kind, 1 << kind, and the two speeds are what the unit must
// answer while that mask is in force.
struct tSpeedRow {
  const char* m_pClass;
  std::unique_ptr<cMan> (*m_pMake)(cBaseWidget*);
  int m_iBonusMask;
  float m_fSpeed;
  float m_fWorkSpeed;
};

// Each instantiation is a plain function with the same signature, so vehicles of different classes
// fit one column of the table.
template <typename tUnit>
std::unique_ptr<cMan> Make(cBaseWidget* pScene) {
  return std::make_unique<tUnit>(pScene);
}

TEST_F(VehicleTest, SpeedsAndWorkRatesFollowTheirOwnBonusOnly) {
  // Seven set bits, 127. The boat's third row takes its own bit out of this mask, so a foreign
  // bonus that reached the boat would show. A vehicle's own bonus multiplies its speed by 2.2, 80
  // to 176 and 100 to 220, and doubles its work rate.
  constexpr int kAll = (1 << 7) - 1;
  const tSpeedRow kRows[] = {
      {"boat", Make<cBoat>, 0, 80.0f, 1.0f},
      {"boat with its bonus", Make<cBoat>, 1 << kBonusFastBoat, 176.0f, 2.0f},
      {"boat with the others", Make<cBoat>, kAll & ~(1 << kBonusFastBoat), 80.0f, 1.0f},
      {"off-road", Make<cOffroad>, 0, 100.0f, 1.0f},
      {"off-road with its bonus", Make<cOffroad>, 1 << kBonusFastOffroad, 220.0f, 2.0f},
      {"crane", Make<cCrane>, 0, 100.0f, 1.0f},
      {"crane with every bonus", Make<cCrane>, kAll, 100.0f, 1.0f},
      {"dog with every bonus", Make<cRescueDog>, kAll, 180.0f, 1.0f},
  };
  for (const tSpeedRow& row : kRows) {
    // The mask is set before the unit is made, so a row holds whether the unit reads it on
    // construction or when asked.
    m_Level.m_iBonusMask = row.m_iBonusMask;
    const std::unique_ptr<cMan> pUnit = row.m_pMake(&m_Level);
    EXPECT_FLOAT_EQ(pUnit->GetSpeed(), row.m_fSpeed) << row.m_pClass;
    EXPECT_FLOAT_EQ(pUnit->GetWorkSpeed(), row.m_fWorkSpeed) << row.m_pClass;
  }
}

TEST_F(VehicleTest, ABoatWorksAWoodLoadForItsTimeAndPaysItInAtTheSeaport) {
  struct tRow {
    int m_iBonusMask;
    // At 30 steps a second, 3 s of work are 90 running steps, and with the start and the last step
    // 92. The bonus doubles the work rate: 45 + 2 = 47.
    int m_iWorkSteps;  // the start, the running steps and the last
  };
  for (const tRow& row : {tRow{0, 92}, tRow{1 << kBonusFastBoat, 47}}) {
    m_Level.Clear();
    // Emptied for each row, so that the 80 wood expected below come from this trip alone.
    m_Level.m_Stock = cResources();
    m_Level.m_iBonusMask = row.m_iBonusMask;
    cBase* pPort = AddBase<cSeaport>({100, 100});
    auto* pBoat = AddUnit<cBoat>({100, 100});
    pBoat->SetBase(pPort);
    pBoat->SetState(kUnitInBase);
    cTarget* pWood = AddTarget({260, 100}, kTypeItem, 3.0f);
    pWood->m_Profit.Set(kResourceWood, 80);
    // Cleared after the setup, so the list compared at the end holds this trip only: one start and
    // stop on the way out, one on the way home.
    PlayedSounds().clear();
    Send(pBoat, pWood, kTypeBoat);
    ASSERT_GE(StepUntil(*pBoat, kUnitWorking), 0);
    // The boat is already working here, so the count begins at the step where the work was first
    // seen and leaves out the voyage.
    const int iWorkSteps = StepUntil(*pBoat, kUnitToBase);
    EXPECT_EQ(iWorkSteps, row.m_iWorkSteps) << row.m_iBonusMask;
    EXPECT_FALSE(pBoat->IsFree()) << "on the way home";
    ASSERT_GE(StepUntil(*pBoat, kUnitInBase), 0);
    EXPECT_EQ(m_Level.m_Stock.Get(kResourceWood), 80);
    EXPECT_TRUE(m_Level.Orders().empty());
    EXPECT_EQ(PlayedSounds(),
              (std::vector<std::string>{"boat_start", "boat_stop", "boat_start", "boat_stop"}));
    EXPECT_TRUE(pBoat->IsBobbing());
  }
}

// The rescue dog that has boarded the helicopter, and any vehicle carried aboard another, is hidden.
TEST_F(VehicleTest, AVehicleAboardAnotherIsNotDrawn) {
  // The batch ends with this test while the level belongs to the fixture and outlives it, so the
  // level's pointer is reset on the last line.
  qel::cSpriteBatch batch;
  m_Level.SetSpriteBatch(&batch);
  for (const char* pSprite : {"rescuedog_wait0", "rescuedog_wait1", "rescuedog_wait2", "boat0"})
    m_Sprites.DefineArea(pSprite, {40, 30});
  struct tRow {
    const char* m_pClass;
    cMan* m_pUnit;
  };
  const tRow rows[] = {{"dog", AddUnit<cRescueDog>({100, 100})}, {"boat", AddUnit<cBoat>({200, 100})}};
  for (const tRow& row : rows) {
    // The idle drawing is the control: without it, no vertices for the carried unit could just as
    // well mean a missing sprite. The batch is emptied before each drawing so that the counts do
    // not add up.
    row.m_pUnit->SetState(kUnitIdle);
    batch.Clear();
    row.m_pUnit->Draw();
    EXPECT_GT(batch.GetVertexCount(), 0) << row.m_pClass;
    row.m_pUnit->SetState(kUnitCarried);
    batch.Clear();
    row.m_pUnit->Draw();
    EXPECT_EQ(batch.GetVertexCount(), 0) << row.m_pClass;
  }
  m_Level.SetSpriteBatch(nullptr);
}

TEST_F(VehicleTest, AVehicleOnItsWayHomeIsNeverFree) {
  // Both passes expect the same answers, so the state decides and not the load: an empty boat on
  // its way home is still busy, and an idle one with 80 aboard is free.
  for (const bool bLoaded : {false, true}) {
    auto* pBoat = AddUnit<cBoat>({100, 100});
    if (bLoaded) pBoat->SetCarried(cResources{0, 80, 0, 0, 0}, kTypeItem);
    pBoat->SetState(kUnitToBase);
    EXPECT_FALSE(pBoat->IsFree()) << bLoaded;
    pBoat->SetState(kUnitIdle);
    EXPECT_TRUE(pBoat->IsFree()) << bLoaded;
  }
}

TEST_F(VehicleTest, AVehicleGoesHomeToTheBerthOfItsName) {
  cBase* pPort = AddBase<cSeaport>({100, 100});
  // Berth "2" is attached first, so a boat that simply took the first child would end at x = 110
  // instead of 80.
  for (const char* pName : {"2", "1"}) {
    auto* pBerth = Add<cTarget>({pName[0] == '1' ? 80.0f : 110.0f, 120.0f}, kTypeNode);
    pBerth->SetName(pName);
    pPort->AttachChild(pBerth);
  }
  auto* pBoat = AddUnit<cBoat>({260, 100});
  pBoat->SetState(kUnitIdle);
  pBoat->SetName("1");
  ASSERT_TRUE(pBoat->GoToBase());
  EXPECT_EQ(pBoat->GetPath().GetPoints().back(), (vec2{80.0f, 120.0f}));
  // Without a name no berth matches, and the path ends at the port's own position, (100, 100).
  auto* pNameless = AddUnit<cBoat>({260, 100});
  pNameless->SetState(kUnitIdle);
  ASSERT_TRUE(pNameless->GoToBase());
  EXPECT_EQ(pNameless->GetPath().GetPoints().back(), pPort->GetPosition());
}

TEST_F(VehicleTest, ABoatTurnsInTwentyFourSectors) {
  auto* pBoat = AddUnit<cBoat>({100, 100});
  EXPECT_EQ(pBoat->GetDirectionCount(), 24);
  // A sector is 15 degrees wide and the valid indices are 0 to 23. The heading (1, -0.01) lies
  // about 0.6 degrees from (1, 0), where an angle may wrap round and a rounding slip would give 24
  // or -1.
  for (const vec2 heading : {vec2{1, 0}, vec2{1, -0.01f}, vec2{0, 1}, vec2{-1, 0}, vec2{0.3f, -1}}) {
    const int iSector = pBoat->GetDirectionIndex(heading);
    EXPECT_GE(iSector, 0);
    EXPECT_LE(iSector, 23);
  }
}

TEST_F(VehicleTest, TheCranesPoseFacesTheBridge) {
  // Indexed by sector: "right" runs from 14 across the wrap to 2, "left" from 3 to 10 and "vert"
  // from 11 to 13. The split is uneven, five, eight and three sectors, so it cannot be replaced by
  // equal quarters.
  const char* const kPoses[16] = {"right", "right", "right", "left", "left", "left", "left",  "left",
                                  "left",  "left",  "left",  "vert", "vert", "vert", "right", "right"};
  for (int iSector = 0; iSector < 16; ++iSector)
    EXPECT_STREQ(cCrane::PoseOfSector(iSector), kPoses[iSector]) << iSector;
}

TEST_F(VehicleTest, TheDogSwimsOnlyInTheFirstCrowdWhenItIsTheWaterArea) {
  // The second crowd has the water group in both passes. With 5 on the first crowd the dog must
  // still find no area, which shows that the search does not go on to later crowds.
  for (const int iFirstGroup : {5, cRescueDog::kWaterGroup}) {
    m_Level.Clear();
    Add<cCrowd>({0, 0})->SetGroup(iFirstGroup);
    Add<cCrowd>({0, 0})->SetGroup(cRescueDog::kWaterGroup);
    auto* pDog = AddUnit<cRescueDog>({100, 100});
    pDog->SetState(kUnitIdle);
    m_Level.Step();
    m_Level.Step();
    EXPECT_EQ(pDog->GetWaterArea() != nullptr, iFirstGroup == cRescueDog::kWaterGroup) << iFirstGroup;
    // No corners are bound to either crowd, so there is no water around the dog: knowing the area
    // must not by itself make it swim or change its speed.
    EXPECT_FALSE(pDog->IsSwimming());
    EXPECT_FLOAT_EQ(pDog->GetSpeed(), cRescueDog::kRunSpeed);
  }
}

class HelicopterTest : public VehicleTest {
 protected:
  HelicopterTest() {
    m_pHeliport = Add<cHeliport>({100, 100});
    m_pHeliport->SetKind("");
    m_pHelicopter = Add<cHelicopter>({100, 100});
    m_pHelicopter->SetKind("");
    m_pHelicopter->SetHeliport(m_pHeliport);
  }
  // The helicopter standing on its built heliport.
  void Land() {
    // Level 0 counts as built. A failed ASSERT leaves only this helper, not the test that called
    // it. If the helicopter is idle already, the wait answers 0 and takes no step.
    m_pHeliport->SetLevel(0);
    ASSERT_GE(StepUntil(*m_pHelicopter, kHeliIdle), 0);
  }
  cHeliport* m_pHeliport;
  cHelicopter* m_pHelicopter;
};

TEST_F(HelicopterTest, ItStaysInvisibleUntilItsHeliportIsBuilt) {
  EXPECT_EQ(m_pHeliport->GetPriceVector().Get(kResourceWood), cHeliport::kWoodPrice);
  EXPECT_FLOAT_EQ(m_pHeliport->GetWorkTime(), cHeliport::kWorkTime);
  // Here -1 is the wanted answer: in 100 steps, about 3.3 s, the helicopter must not be seen
  // flying.
  EXPECT_EQ(StepUntil(*m_pHelicopter, kHeliFlying, 100), -1);
  EXPECT_EQ(m_pHelicopter->GetState(), kHeliOutOfService);
  Land();
  EXPECT_FLOAT_EQ(m_pHelicopter->GetHeight(), 0.0f);
  EXPECT_EQ(m_pHelicopter->GetDrawPosition(), m_pHeliport->GetDrawPosition());
}

TEST_F(HelicopterTest, TakingOffLastsTheRotorsStartAndTheClimbShorterWithTheBonus) {
  for (const bool bBonus : {false, true}) {
    Land();
    m_Level.m_iBonusMask = bBonus ? 1 << kBonusFastHelicopter : 0;
    cTarget* pTarget = AddTarget({900, 100}, kTypeBuild, 1.0f);
    cWorkOrder& order = m_Level.AddOrder(pTarget, kTypeHelicopter);
    m_pHelicopter->SetOrder(&order);
    // This first wait ends as the rotor starts, so the count that follows covers the rotor time
    // and the climb to the low height and nothing else. The bonus divides both by the same factor.
    ASSERT_GE(StepUntil(*m_pHelicopter, kHeliRotorStart), 0);
    const int iSteps = StepUntil(*m_pHelicopter, kHeliFlying);
    const float fWanted = (cHelicopter::kRotorTime + cHelicopter::kLowHeight / cHelicopter::kClimbRate) /
                          (bBonus ? cHelicopter::kBonusStep : 1.0f);
    EXPECT_NEAR(static_cast<float>(iSteps) * kFixedStep, fWanted, 2.5f * kFixedStep) << bBonus;
    // The bonus is dropped once the climb is measured. The wait for idle brings the helicopter
    // back to the ground, from where the next pass must start.
    m_Level.m_iBonusMask = 0;
    ASSERT_GE(StepUntil(*m_pHelicopter, kHeliIdle), 0);
  }
}

TEST_F(HelicopterTest, ItReachesTopSpeedAndBrakesNoSlowerThanTheCrawl) {
  Land();
  cTarget* pTarget = AddTarget({1500, 100}, kTypeBuild, 0.5f);
  cWorkOrder& order = m_Level.AddOrder(pTarget, kTypeHelicopter);
  m_pHelicopter->SetOrder(&order);
  ASSERT_GE(StepUntil(*m_pHelicopter, kHeliFlying), 0);
  float fTop = 0.0f, fLeast = 1000.0f;
  bool bBraking = false;
  for (int i = 0; i < 3000 && m_pHelicopter->GetState() == kHeliFlying; ++i) {
    m_Level.Step();
    const float fSpeed = m_pHelicopter->GetSpeed();
    // Braking begins at the first speed below the highest so far and stays set. Without it, the
    // low speeds of the acceleration would count as the least speed.
    bBraking = bBraking || fSpeed < fTop;
    fTop = std::max(fTop, fSpeed);
    if (bBraking) fLeast = std::min(fLeast, fSpeed);
  }
  EXPECT_FLOAT_EQ(fTop, cHelicopter::kTopSpeed);
  EXPECT_GE(fLeast, cHelicopter::kCrawlSpeed - 230.0f * kFixedStep);
  // The loop also ends at its step limit, so this check tells an arrival from a flight that never
  // finished.
  EXPECT_EQ(m_pHelicopter->GetState(), kHeliHovering);
  EXPECT_EQ(m_pHelicopter->GetDrawPosition().x, pTarget->GetDrawPosition().x);
}

TEST_F(HelicopterTest, APersonIsFlownHomeAndSetDownAtTheHeliport) {
  Land();
  auto* pPerson = AddUnit<cPerson>({700, 100});
  pPerson->SetTag("heli");
  pPerson->SetState(kUnitWaitHeli);
  pPerson->SetWorkTime(1.0f);
  cWorkOrder& order = m_Level.AddOrder(pPerson, kTypeHelicopter);
  ASSERT_TRUE(m_pHelicopter->IsReady());
  m_pHelicopter->SetOrder(&order);
  ASSERT_GE(StepUntil(*m_pHelicopter, kHeliHovering), 0);
  // Flying comes up twice in this trip. Waiting for the hover first makes sure this is the flight
  // home, with the passenger aboard and the order already gone.
  ASSERT_GE(StepUntil(*m_pHelicopter, kHeliFlying), 0);
  EXPECT_EQ(m_pHelicopter->GetPassenger(), pPerson);
  EXPECT_EQ(pPerson->GetState(), kUnitCarried);
  EXPECT_TRUE(m_Level.Orders().empty());
  ASSERT_GE(StepUntil(*m_pHelicopter, kHeliIdle), 0);
  EXPECT_EQ(m_pHelicopter->GetPassenger(), nullptr);
  EXPECT_NE(pPerson->GetState(), kUnitCarried);
  // StepUntil stops at the first step that shows the helicopter idle, so the cooldown must still
  // be at its full value.
  EXPECT_FLOAT_EQ(m_pHelicopter->GetCooldown(), cHelicopter::kCooldown);
  EXPECT_GE(m_Level.CountPosted(kEventRecount), 1);
}

// The animal flown home is set down at the heliport and left to a worker: it costs food now, and it
// is back in play to be saved and counted.
TEST_F(HelicopterTest, AnAnimalIsFlownHomeAndWaitsAtTheHeliportForAWorker) {
  Land();
  auto* pDog = Add<cAnimal>({700, 100});
  pDog->SetTag("heli");
  pDog->SetKind("dog");
  cWorkOrder& order = m_Level.AddOrder(pDog, kTypeHelicopter);
  m_pHelicopter->SetOrder(&order);
  ASSERT_GE(StepUntil(*m_pHelicopter, kHeliHovering), 0);
  ASSERT_GE(StepUntil(*m_pHelicopter, kHeliFlying), 0);
  EXPECT_EQ(m_pHelicopter->GetPassenger(), pDog);
  // The fake level leaves this state to the test, so it is set by hand. The landing must then undo
  // it, or the animal would stay out of play.
  pDog->SetState(kAnimalFlown);  // the level's dispatch ends its work as the helicopter climbs
  ASSERT_GE(StepUntil(*m_pHelicopter, kHeliIdle), 0);
  EXPECT_EQ(m_pHelicopter->GetPassenger(), nullptr);
  EXPECT_NE(pDog->GetState(), kAnimalFlown);
  EXPECT_NE(pDog->GetState(), kAnimalSaved);
  EXPECT_EQ(pDog->GetPosition(), m_pHeliport->GetDrawPosition());
  EXPECT_FALSE(pDog->IsByHelicopter());
  EXPECT_EQ(pDog->GetTag(), "");
  EXPECT_EQ(pDog->GetServiceType(), kTypeWorker);
  EXPECT_EQ(pDog->GetPrice(), (cResources{20, 0, 0, 0, 0}));
  EXPECT_NE(pDog->HitTest(pDog->GetPosition()), 0);
}

TEST_F(HelicopterTest, ATargetThatIsNoPassengerIsWorkedFromTheFlightHeight) {
  Land();
  cTarget* pTarget = AddTarget({500, 100}, kTypeBuild, 0.5f);
  cWorkOrder& order = m_Level.AddOrder(pTarget, kTypeHelicopter);
  m_pHelicopter->SetOrder(&order);
  ASSERT_GE(StepUntil(*m_pHelicopter, kHeliHovering), 0);
  const float fHeight = m_pHelicopter->GetHeight();
  // The height is compared before every step of the hover, so a descent in the middle of the work
  // would show too. The 300 steps are 10 s, far more than the 0.5 s of work.
  for (int i = 0; i < 300 && m_pHelicopter->GetState() == kHeliHovering; ++i) {
    EXPECT_FLOAT_EQ(m_pHelicopter->GetHeight(), fHeight);
    m_Level.Step();
  }
  EXPECT_EQ(m_pHelicopter->GetState(), kHeliFlying);
  EXPECT_EQ(m_pHelicopter->GetPassenger(), nullptr);
  EXPECT_EQ(pTarget->m_mMessages[kMsgWorkStarted], 1);
}

}  // namespace
}  // namespace qel::test
