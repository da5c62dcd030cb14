// The firefighter, the medic and the police officer: the people class table, what each plays and
// keeps while it works, and the police officer's chase of a marauder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/objects/people/Person.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/Cop.h"
#include "game/objects/units/Firefighter.h"
#include "game/objects/units/Medic.h"
#include "game/objects/units/Worker.h"
#include "game/scene/particles/ParticlesInfo.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

class ServiceUnitTest : public cObjectLevelTest {
 protected:
  // Matches by prefix, so "cop_out" also finds "cop_out0".
  bool Played(const std::string& sPrefix) const {
    for (const std::string& sSound : PlayedSounds())
      if (sSound.starts_with(sPrefix)) return true;
    return false;
  }
};

// A unit standing for a marauder: its state decides whether it is still on the move.
class cRaider : public cMan {
 public:
  // The unnamed namespace keeps this class apart from the game's raider of the same name.
  explicit cRaider(cBaseWidget* pScene) : cMan(pScene) {}
  int GetType() const override { return kTypeMarauder; }
  bool IsKindOf(int iType) const override { return iType == kTypeMarauder || cMan::IsKindOf(iType); }
  // The officer starts the fight once it is within this distance, so it does not have to reach the
  // marauder's exact point.
  float GetRadius() const override { return 24.0f; }
  // It neither moves nor changes its state by itself, so the state that a test sets holds until
  // the test sets another.
  void Process() override {}
  int GetServiceType() const override { return kTypeCop; }
};

struct tClassRow {
  const char* m_pClass;
  std::unique_ptr<cMan> (*m_pMake)(cBaseWidget*);
  int m_iType;
  int m_iBaseType;
  float m_fSpeed;  // without the bonus and the shop
};

// A constructor has no address that a table could hold, so each class gets a plain function that
// makes it and returns it as a cMan.
template <typename tUnit>
std::unique_ptr<cMan> Make(cBaseWidget* pScene) {
  return std::make_unique<tUnit>(pScene);
}

TEST_F(ServiceUnitTest, ThePeopleClassTableGivesTypeKindsHomeSpeedAndWorkTime) {
  const std::vector<tClassRow> vTable = {
      {"cWorker", Make<cWorker>, 104, 110, 220.0f},
      {"cPerson", Make<cPerson>, 109, 110, 170.0f},
      {"cMedic", Make<cMedic>, 116, 117, 170.0f},
      {"cCop", Make<cCop>, 123, 124, 170.0f},
      {"cFirefighter", Make<cFirefighter>, 125, 126, 170.0f},
  };
  // A unit answers yes to 103 and to its own type and no to the rest of this list, its home's type
  // included. The general kinds 1 and 10 are checked separately.
  const std::vector<int> vAllTypes = {101, 103, 104, 106, 109, 110, 116, 117, 121, 123, 124, 125, 126};
  for (const tClassRow& row : vTable) {
    SCOPED_TRACE(row.m_pClass);
    // The unit is not added to the level; it lives for one round of the table.
    std::unique_ptr<cMan> pUnit = row.m_pMake(&m_Level);
    EXPECT_EQ(pUnit->GetType(), row.m_iType);
    for (int iType : vAllTypes)
      EXPECT_EQ(pUnit->IsKindOf(iType), iType == 103 || iType == row.m_iType) << iType;
    EXPECT_TRUE(pUnit->IsKindOf(1) && pUnit->IsKindOf(10));
    EXPECT_EQ(pUnit->GetBaseType(), row.m_iBaseType);
    EXPECT_EQ(pUnit->GetWorkTime(), 5.0f);
    EXPECT_EQ(pUnit->GetLayer(), 6);
    EXPECT_FLOAT_EQ(pUnit->GetSpeed(), row.m_fSpeed);
    // The speed is worked out when asked for, so the bonus acts on a unit that already exists: 170
    // becomes 272 and 220 becomes 352. It is switched off again because the next row first checks
    // the plain speed.
    m_Level.m_bPeopleBonus = true;
    EXPECT_FLOAT_EQ(pUnit->GetSpeed(), row.m_fSpeed * 1.6f);
    m_Level.m_bPeopleBonus = false;
  }
}

TEST_F(ServiceUnitTest, AFirefightersProfitFromAFireIsDroppedSoItsStationGainsNothing) {
  AddBase<cFireStation>({260, 100});
  auto* pFire = Add<cTarget>({140, 100}, kTypeBarrier);
  // The fire yields 20 of the second resource, so there is something to be dropped. With no profit
  // the test would pass without showing anything.
  pFire->m_Profit = cResources{0, 20, 0, 0, 0};
  pFire->SetWorkTime(0.5f);
  cMan* pFirefighter = AddUnit<cFirefighter>({100, 100});
  cWorkOrder& order = m_Level.AddOrder(pFire, kTypeFirefighter);
  pFirefighter->GoToTarget({{100, 100}, {140, 100}}, &order);
  for (int i = 0; i < 100 && pFirefighter->GetState() != kUnitToBase; ++i) pFirefighter->Process();
  ASSERT_EQ(pFirefighter->GetState(), kUnitToBase);
  // Checked on the way home, so the profit is gone before the station could take it in. The second
  // loop then walks the unit home to show that no income follows.
  EXPECT_TRUE(pFirefighter->GetCarried().IsZero());
  EXPECT_EQ(pFirefighter->GetCarriedType(), 0);
  EXPECT_TRUE(pFirefighter->IsFree());  // free again on its way home
  for (int i = 0; i < 100 && pFirefighter->GetState() != kUnitInBase; ++i) pFirefighter->Process();
  ASSERT_EQ(pFirefighter->GetState(), kUnitInBase);
  EXPECT_EQ(m_Level.m_iIncomes, 0);
}

TEST_F(ServiceUnitTest, TheFoamStartsAtTheHeadingsOffsetWhenTheWorkStartsAndStopsWithIt) {
  // The foam takes its emitter from this preset, so it has to be there before the work starts. The
  // presets are shared by the whole program and are cleared at the end.
  GetParticlePresets().Set("foam", cParticlesInfo());
  auto* pFire = Add<cTarget>({100, 100}, kTypeBarrier);
  pFire->SetWorkTime(5.0f);
  auto* pFirefighter = AddUnit<cFirefighter>({100, 100});
  cWorkOrder& order = m_Level.AddOrder(pFire, kTypeFirefighter);
  pFirefighter->GoToTarget({{100, 100}}, &order);
  // Setting the state by hand starts the work without walking; the order and its target have to be
  // in place by then.
  pFirefighter->SetState(kUnitWorking);
  ASSERT_NE(pFirefighter->GetFoam().GetMainEmitter(), nullptr);
  // An interval above zero means that the emitter gives off foam. Stopping sets it to zero and
  // leaves the emitter in place, which is why it can still be read after the work.
  EXPECT_GT(pFirefighter->GetFoam().GetMainEmitter()->m_fInterval, 0.0f);
  pFirefighter->SetState(kUnitIdle);
  EXPECT_EQ(pFirefighter->GetFoam().GetMainEmitter()->m_fInterval, 0.0f);
  // One offset for each of the eight headings, in the order of the heading's index. They are not
  // mirror images of each other: index 0 gives 11 to the side and index 4 gives -10.
  const std::vector<vec2> vOffsets = {{11, 20},  {8, 17},  {0, 15}, {-8, 17},
                                      {-10, 15}, {-5, 12}, {5, 15}, {10, 18}};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(FoamOffset(i), vOffsets[static_cast<size_t>(i)]) << i;
  GetParticlePresets().Clear();
}

TEST_F(ServiceUnitTest, EachUnitPlaysItsOwnSoundsWhenItSetsOff) {
  struct tRow {
    const char* m_pCase;
    cMan* m_pUnit;
    int m_iTargetType;
    const char* m_pSound;  // empty: none of the going-out sounds
  };
  // The two firefighter rows differ only in the target's type, which shows that the target decides
  // whether the going-out sound is played.
  const std::vector<tRow> vTable = {
      {"firefighter to a fire", AddUnit<cFirefighter>({100, 100}), kTypeBarrier, "firefighter_out"},
      {"firefighter to its station", AddUnit<cFirefighter>({100, 100}), kTypeFireStation, ""},
      {"medic", AddUnit<cMedic>({100, 100}), kTypePerson, "medic_out"},
      {"police officer", AddUnit<cCop>({100, 100}), kTypeBuild, "cop_out0"},
  };
  for (const tRow& row : vTable) {
    SCOPED_TRACE(row.m_pCase);
    auto* pTarget = Add<cTarget>({180, 100}, row.m_iTargetType);
    cWorkOrder& order = m_Level.AddOrder(pTarget, row.m_pUnit->GetType());
    // Cleared just before the unit sets off, so that sounds from earlier rows or from making the
    // target do not count.
    PlayedSounds().clear();
    row.m_pUnit->GoToTarget({{100, 100}, {180, 100}}, &order);
    // All three prefixes are looked for in each row, so a unit that should be silent may not
    // borrow another unit's sound either.
    const bool bAny = Played("firefighter_out") || Played("medic_out") || Played("cop_out");
    EXPECT_EQ(bAny, *row.m_pSound != 0);
    if (*row.m_pSound) {
      EXPECT_TRUE(Played(row.m_pSound));
    }
  }
}

TEST_F(ServiceUnitTest, TheServiceUnitsWorkOnTargetsOfEveryKind) {
  m_Sprites.DefineSeries("firefighter_work", {20, 40});
  m_Sprites.DefineSeries("medic_work", {20, 40});
  struct tRow {
    cMan* m_pUnit;
    const char* m_pKind;
    const char* m_pAnimation;
  };
  const std::vector<tRow> vTable = {
      {AddUnit<cFirefighter>({100, 100}), "tree00", "firefighter_work"},
      {AddUnit<cFirefighter>({100, 100}), "house", "firefighter_work"},
      {AddUnit<cMedic>({100, 100}), "", "medic_work"},
      {AddUnit<cMedic>({100, 100}), "evacuate", "medic_work"},
  };
  for (const tRow& row : vTable) {
    auto* pTarget = Add<cTarget>({100, 100}, kTypeBarrier);
    pTarget->SetKind(row.m_pKind);
    pTarget->SetWorkTime(5.0f);
    cWorkOrder& order = m_Level.AddOrder(pTarget, row.m_pUnit->GetType());
    row.m_pUnit->GoToTarget({{100, 100}}, &order);
    // Setting off plays sounds of its own. They are cleared after GoToTarget, because the list is
    // compared as a whole once the work has begun.
    PlayedSounds().clear();
    row.m_pUnit->SetState(kUnitWorking);
    EXPECT_EQ(row.m_pUnit->GetAnimationBase(), row.m_pAnimation) << row.m_pKind;
    // The firefighter's foam hisses; the medic's work has no sound and plays none.
    const bool bFirefighter = row.m_pUnit->GetType() == kTypeFirefighter;
    EXPECT_EQ(PlayedSounds(),
              bFirefighter ? std::vector<std::string>{"firefighter_stew"} : std::vector<std::string>{});
  }
}

TEST_F(ServiceUnitTest, ComingHomeMakesTheLevelLookAgainAtWhatItsUnitsReach) {
  // Three kinds of unit go through the same steps, as the rule is common to them.
  for (cMan* pUnit : std::vector<cMan*>{AddUnit<cFirefighter>({100, 100}), AddUnit<cMedic>({100, 100}),
                                        AddUnit<cCop>({100, 100})}) {
    pUnit->SetCarried(cResources{0, 0, 1, 0, 0}, kTypeBuild);
    pUnit->SetState(kUnitToBase);
    // Turning for home clears the type of what is carried but not the resources. A unit that still
    // holds some is not free, unlike the firefighter above, whose hands were empty.
    EXPECT_EQ(pUnit->GetCarriedType(), 0);
    EXPECT_FALSE(pUnit->IsFree());  // it carries money
  }
}

// The police officer follows a marauder that stands on the road or creeps to a building, asking the
// way again at the end of each route; once the marauder went home or was caught it lets go of the
// order and idles where it is.
TEST_F(ServiceUnitTest, APoliceOfficerChasesAMarauderAndStopsWhenItIsGone) {
  struct tRow {
    int m_iMarauderState;
    int m_iOfficerState;  // after one step
    bool m_bKeepsOrder;
  };
  // The first two states are those of a marauder that can still be met outside; in the other three
  // it is in a building, on its way home or already being fought.
  const std::vector<tRow> vTable = {
      {kRaiderOnRoad, kUnitToTarget, true}, {kUnitCreeping, kUnitToTarget, true},
      {kRaiderInside, kUnitIdle, false},    {kUnitToBase, kUnitIdle, false},
      {kUnitFought, kUnitIdle, false},
  };
  for (const tRow& row : vTable) {
    SCOPED_TRACE(row.m_iMarauderState);
    auto* pMarauder = Add<cRaider>({260, 100});
    m_Level.AttachToRoad(pMarauder);
    pMarauder->SetState(row.m_iMarauderState);
    auto* pCop = AddUnit<cCop>({100, 100});
    cWorkOrder& order = m_Level.AddOrder(pMarauder, kTypeCop);
    // The marauder is told of the order by hand, so that it has one queued order which the
    // officer's letting go can take back.
    pMarauder->OnMessage(kMsgOrderQueued, reinterpret_cast<tMessageParam>(&order));
    // The path stops at 140, well short of the marauder at 260, so the officer must ask for a new
    // one to get there.
    pCop->GoToTarget({{100, 100}, {140, 100}}, &order);
    // A single step is enough for the officer to look at the marauder's state and either walk on
    // or drop the order.
    pCop->Process();
    EXPECT_EQ(pCop->GetState(), row.m_iOfficerState);
    EXPECT_EQ(pCop->GetOrder() != nullptr, row.m_bKeepsOrder);
    if (!row.m_bKeepsOrder) {
      EXPECT_EQ(pMarauder->GetQueuedOrders(), 0);  // it can be ordered again: the order is gone
      // The order no longer exists, so the reference to it must not be used again: the round ends
      // before RemoveWorkOrder.
      continue;
    }
    // The short route ends: the officer asks the way to where the marauder is now.
    for (int i = 0; i < 20; ++i) pCop->Process();
    EXPECT_EQ(pCop->GetPath().GetPoints().back(), pMarauder->GetPosition());
    for (int i = 0; i < 60 && pCop->GetState() == kUnitToTarget; ++i) pCop->Process();
    EXPECT_EQ(pCop->GetState(), kUnitWorking);  // within the marauder's radius: the fight starts
    // Here the officer still holds the order, so the test takes it off the level itself before the
    // next row.
    m_Level.RemoveWorkOrder(order);
  }
}

TEST_F(ServiceUnitTest, APoliceOfficerWalksTheFixedPathToAnOccupiedBuilding) {
  auto* pBuilding = Add<cTarget>({260, 100}, kTypeBuild);
  pBuilding->SetWorkTime(5.0f);
  auto* pCop = AddUnit<cCop>({100, 100});
  cWorkOrder& order = m_Level.AddOrder(pBuilding, kTypeCop);
  // The path ends at 180, 80 px before the building's own position, so the two possible goals can
  // be told apart.
  pCop->GoToTarget({{100, 100}, {180, 100}}, &order);
  for (int i = 0; i < 60 && pCop->GetState() == kUnitToTarget; ++i) pCop->Process();
  // The work starts at the end of the path, however far away the target's position is; a building
  // is not chased as a marauder is.
  EXPECT_EQ(pCop->GetState(), kUnitWorking);
  EXPECT_NEAR(pCop->GetPosition().x, 180.0f, 6.0f);  // the end of the path it was given, not the building
}

}  // namespace
}  // namespace qel::test
