// The unit bases: their class table, the home test, the unit icons, the highlight pulse of the
// workers' base and the den that sends its marauders out.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/buildings/Build.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/Man.h"
#include "game/objects/units/Raider.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

class BaseTest : public cObjectLevelTest {
 protected:
  BaseTest() {
    m_Sprites.DefineArea("base0", {60, 60});
    m_Sprites.DefineArea("icon_head", {20, 30});
    m_Sprites.DefineArea("body", {20, 40});
    m_Sprites.DefineArea("house0", {80, 80});
    m_Sprites.DefineArea("maroder_idle0", {30, 40});
  }
  // The type has to be one that NewBase knows, since it returns null for others and the result is
  // used at once. The base joins the level before it gets its kind, and is tied to the road last,
  // once its position and kind are settled.
  cBase* AddBase(int iType, vec2 position, const std::string& sKind = "") {
    cBase* pBase = NewBase(iType, &m_Level);
    pBase->SetPosition(position.x, position.y);
    m_Level.AddObject(pBase, 0);
    pBase->SetKind(sKind);
    m_Level.AttachToRoad(pBase);
    return pBase;
  }
};

TEST_F(BaseTest, EveryBaseIsABuildingAndABaseOfItsOwnType) {
  for (int iType : {110, 126, 117, 114, 122, 124, 149, 154, 155, 159}) {
    cBase* pBase = AddBase(iType, {});
    EXPECT_EQ(pBase->GetType(), iType);
    // Code that asks for a general kind, such as 101 for buildings or 106 for bases, must find
    // each of these types as well as the exact one.
    for (int iKind : {1, 10, 101, 106, iType}) EXPECT_TRUE(pBase->IsKindOf(iKind)) << iType << " " << iKind;
    EXPECT_FALSE(pBase->IsKindOf(103)) << iType;
    EXPECT_FALSE(pBase->CanBeOccupied()) << iType;
  }
  EXPECT_EQ(NewBase(112, &m_Level), nullptr);  // a heliport is a building, not a base
  cBuild build(&m_Level);
  // The relation goes one way: each base is a building, but a plain building is not a base.
  EXPECT_FALSE(build.IsKindOf(106));
}

TEST_F(BaseTest, BasesThatStartBuiltAndThoseAWorkerBuildsForWood) {
  // Level -1 means that a worker has yet to build the base, and 0 that it stands. The price does
  // not depend on this: the "small" 117 starts built and still carries its 100 wood.
  struct tRow {
    int m_iType;
    const char* m_pKind;
    int m_iLevel;
    int m_iWood;
  };
  const std::vector<tRow> vRows = {{110, "", 0, 0},   {126, "", -1, 60}, {117, "", -1, 100}, {117, "small", 0, 100},
                                   {114, "", -1, 80}, {122, "", 0, 0},   {124, "", -1, 80},  {149, "", 0, 0},
                                   {154, "", -1, 80}, {155, "", -1, 80}, {159, "", -1, 80}};
  for (const tRow& row : vRows) {
    cBase* pBase = AddBase(row.m_iType, {}, row.m_pKind);
    EXPECT_EQ(pBase->GetLevel(), row.m_iLevel) << row.m_iType << " " << row.m_pKind;
    EXPECT_EQ(pBase->GetPrice().Get(kResourceWood), row.m_iWood) << row.m_iType;
    EXPECT_EQ(pBase->GetWorkTime(), 7.0f) << row.m_iType;
  }
  // Type 114 ignores the kind it is given and takes its own.
  EXPECT_EQ(AddBase(114, {}, "anything")->GetKind(), "seaport");
}

// A base produces nothing, whether it stood from the start or a worker raised it: the production
// cycle pays no resource and shows no floating text over it.
TEST_F(BaseTest, NoBaseYieldsOnTheProductionCycle) {
  for (int iType : {110, 126, 117, 114, 122, 124, 149, 154, 155, 159}) {
    cBase* pBase = AddBase(iType, {});
    if (!pBase->IsBuilt()) pBase->OnMessage(kMsgWorkFinished, 0);  // as the worker's timer sends it
    ASSERT_TRUE(pBase->IsBuilt()) << iType;
    EXPECT_TRUE(pBase->GetYield().IsZero()) << iType;
    EXPECT_EQ(pBase->GetProductionPeriod(), 0.0f) << iType;
    // The tick is sent by hand although the period is 0, so a base must pay nothing even if one
    // reaches it.
    pBase->OnMessage(kMsgYieldTick, 0);
    EXPECT_TRUE(m_Level.GetStock().IsZero()) << iType;
    EXPECT_EQ(m_Level.m_iIncomes, 0) << iType;
    EXPECT_TRUE(m_Level.m_vFloatingTexts.empty()) << iType;
  }
}

TEST_F(BaseTest, TheHomeTestRefusesBasesThatBurnAreOccupiedUnbuiltOrBusy) {
  cBase* pBase = AddBase(110, {});
  EXPECT_TRUE(cMan::IsBaseMatchDefault(pBase));
  EXPECT_FALSE(cMan::IsBaseMatchDefault(nullptr));
  // Each obstacle is removed before the next is set, so every refusal has a single cause. The
  // timer comes last because nothing here undoes it; one step is enough to make the base busy.
  pBase->SetBurning(true);
  EXPECT_FALSE(cMan::IsBaseMatchDefault(pBase));
  pBase->SetBurning(false);
  pBase->SetLevel(-1);
  EXPECT_FALSE(cMan::IsBaseMatchDefault(pBase));
  pBase->SetLevel(0);
  pBase->UpdateTimer(kFixedStep);  // work begins on it
  EXPECT_FALSE(cMan::IsBaseMatchDefault(pBase));
}

TEST_F(BaseTest, ThreeUnitIconsStandInARowCentredOnTheBaseAndAFourthHasNoRectangle) {
  cBase* pBase = AddBase(110, {200, 100});
  for (int i = 0; i < 3; ++i) pBase->AddUnit();
  // The icon rectangles are in screen coordinates, so the middle of the base's top edge is
  // converted before they are compared with it. The icons are 30 high and stand on that edge,
  // hence edge.y - 30.
  const vec2 edge = m_Level.SceneToScreen({200, pBase->GetFrameRect().y});
  const rect first = pBase->GetUnitIconRect(0), last = pBase->GetUnitIconRect(2);
  EXPECT_FLOAT_EQ(first.w, 10.0f);  // half the icon's width: each overlaps the last by half
  EXPECT_FLOAT_EQ(first.h, 30.0f);
  EXPECT_FLOAT_EQ((first.x + last.x + last.w) * 0.5f, edge.x);
  EXPECT_FLOAT_EQ(first.y, edge.y - 30.0f);
  const rect none = pBase->GetUnitIconRect(3);
  EXPECT_EQ(none.x, 0.0f);
  EXPECT_EQ(none.y, 0.0f);
  EXPECT_EQ(none.w, 0.0f);
  EXPECT_EQ(none.h, 0.0f);
  // Four removals for three units: the last finds the base empty and must leave the count at 0,
  // not at -1.
  pBase->RemoveUnit();
  pBase->RemoveUnit();
  pBase->RemoveUnit();
  pBase->RemoveUnit();
  EXPECT_EQ(pBase->GetUnitCount(), 0);
}

TEST_F(BaseTest, TheWorkersBasePulsesEightTimesThenStaysDark) {
  cBase* pBase = AddBase(110, {});
  int iPulses = 0;
  float fLast = pBase->GetHighlight();
  bool bRising = false;
  for (int i = 0; i < 30 * 20; ++i) {
    pBase->Update();
    const float fNow = pBase->GetHighlight();
    // A pulse is counted at its peak, on the first step down straight after a step up, so the dark
    // gaps between pulses add nothing. The 600 steps are 20 s, time enough for a ninth pulse to
    // show if the base did not stop.
    if (fNow < fLast && bRising) ++iPulses;
    bRising = fNow > fLast;
    fLast = fNow;
  }
  EXPECT_EQ(iPulses, 8);
  EXPECT_EQ(pBase->GetHighlight(), 0.0f);
}

TEST_F(BaseTest, ADenOfGroupTwelveReleasesAfterTwelveSecondsOnlyWithAUnitInside) {
  m_Level.m_iBuildMaxUp = 2;
  auto* pHouse = Add<cBuild>({100, 100});
  pHouse->SetTag("0");
  pHouse->SetKind("house");
  m_Level.AttachToRoad(pHouse);
  cBase* pDen = NewBase(122, &m_Level);
  pDen->SetPosition(260, 100);
  // For a den the group is its release time in seconds, here 12, and it is set before the kind.
  pDen->SetGroup(12);
  m_Level.AddObject(pDen, 0);
  pDen->SetKind("");
  auto* pMarauder = Add<cMarauder>({260, 100});
  pMarauder->SetKind("");
  m_Level.AttachToRoad(pMarauder);
  for (int i = 0; i < 30 * 13; ++i) pDen->Update();
  EXPECT_EQ(pMarauder->GetRaidTarget(), nullptr);  // nobody inside: the timer stands
  // The marauder's state and the den's unit count are kept apart, so the test sets both: the count
  // lets the timer run, and the state marks the marauder as one that can be sent out.
  pMarauder->SetState(kUnitInBase);
  pDen->AddUnit();
  // These 359 steps end one short of 12 s. The 13 s spent empty before them must not have counted,
  // or the marauder would already be gone.
  for (int i = 0; i < 30 * 12 - 1; ++i) pDen->Update();
  EXPECT_EQ(pMarauder->GetRaidTarget(), nullptr);
  pDen->Update();
  pDen->Update();
  EXPECT_EQ(pMarauder->GetRaidTarget(), pHouse);
  EXPECT_EQ(pMarauder->GetState(), kRaiderCreeping);
  // The timer starts again from 12 on release and can have lost two steps at most, which leaves 12
  // - 2 / 30 = 11.93.
  EXPECT_GT(pDen->GetReleaseTimer(), 11.9f);
}

TEST_F(BaseTest, TheDenAndTheFinishBaseAreNeverHit) {
  // Both types stand built from the start, so the missing hit is due to their type and not to an
  // unbuilt state.
  for (int iType : {122, 149}) {
    cBase* pBase = AddBase(iType, {100, 100});
    EXPECT_EQ(pBase->HitTest({100, 120}), 0) << iType;
  }
}

}  // namespace
}  // namespace qel::test
