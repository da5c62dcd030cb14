// The person in danger: its looks, its speed and radius, the way a rescued person goes home or to a
// free gathering point, the pier rule of the named levels, and the evacuation groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/Format.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/people/Person.h"
#include "game/objects/units/Base.h"
#include "game/scene/AppRandom.h"
#include "game/scene/decor/Node.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

class PersonTest : public cObjectLevelTest {
 protected:
  cPerson* AddPerson(vec2 position, const std::string& sTag = "") {
    cPerson* pPerson = Add<cPerson>(position);
    pPerson->SetTag(sTag);
    pPerson->SetKind("");
    m_Level.AttachToRoad(pPerson);
    return pPerson;
  }
  cBase* AddHome(vec2 position) {
    cBase* pBase = Add<cWorkerBase>(position);
    pBase->SetKind("");
    m_Level.AttachToRoad(pBase);
    return pBase;
  }
  cObject* AddPoint(const std::string& sName, vec2 position) {
    cObject* pNode = Add<cNode>(position);
    pNode->SetName(sName);
    return pNode;
  }
};

// The seed whose next draw gives the fraction.
std::uint32_t SeedBefore(float fFraction) {
  for (std::uint32_t uSeed = 0;; ++uSeed) {
    GetAppRandomSeed() = uSeed;
    if (std::abs(DrawAppFraction() - fFraction) < 0.01f) return uSeed;
  }
}

TEST_F(PersonTest, TheLookFollowsTheDrawAndTheWomenCheerAsWomen) {
  struct tRow {
    float m_fDraw;
    const char* m_pLook;
  };
  for (const tRow& row : std::vector<tRow>{{0.9f, "man"}, {0.6f, "man1"}, {0.4f, "wman"}, {0.1f, "wman1"}}) {
    cPerson person(&m_Level);  // draws its bob phase and its icon's timer first
    GetAppRandomSeed() = SeedBefore(row.m_fDraw);
    person.SetKind("");
    EXPECT_EQ(person.GetLook(), row.m_pLook) << row.m_fDraw;
    // Waiting for a medic, then cured: the cheer of the person's sex.
    person.SetState(kUnitWaitMedic);
    PlayedSounds().clear();
    person.SetState(kUnitIdle);
    ASSERT_EQ(PlayedSounds().size(), 1u);
    EXPECT_EQ(PlayedSounds()[0].starts_with("woman_joy"), std::string(row.m_pLook).starts_with("w"))
        << row.m_pLook;
  }
}

TEST_F(PersonTest, APersonIsTypeOneHundredNineWithRadiusTwentyFourAndRunsAtTheCrewsPace) {
  cPerson* pPerson = AddPerson({100, 100});
  EXPECT_EQ(pPerson->GetType(), 109);
  for (int iType : {1, 10, 103, 109}) EXPECT_TRUE(pPerson->IsKindOf(iType)) << iType;
  EXPECT_FALSE(pPerson->IsKindOf(104));
  EXPECT_EQ(pPerson->GetRadius(), 24.0f);
  EXPECT_EQ(pPerson->GetWorkTime(), 5.0f);
  EXPECT_EQ(pPerson->GetBaseType(), kTypeWorkerBase);
  EXPECT_FLOAT_EQ(pPerson->GetSpeed(), 170.0f);
  m_Level.m_bPeopleBonus = true;
  EXPECT_FLOAT_EQ(pPerson->GetSpeed(), 272.0f);
}

TEST_F(PersonTest, ACuredPersonWalksHomeAndIsNeitherCountedNorPaysAnything) {
  cBase* pHome = AddHome({260, 100});
  cPerson* pPerson = AddPerson({100, 100}, "sick");
  pPerson->SetState(kUnitWaitMedic);
  pPerson->OnMessage(kMsgWorkFinished, 0);
  ASSERT_EQ(pPerson->GetState(), kUnitToBase);
  pPerson->SetCarried(cResources{0, 5, 0, 0, 0}, kTypeBarrier);
  for (int i = 0; i < 60 && pPerson->GetState() != kUnitInBase; ++i) pPerson->Process();
  ASSERT_EQ(pPerson->GetState(), kUnitInBase);
  EXPECT_EQ(pHome->GetUnitCount(), 0);
  EXPECT_EQ(m_Level.m_iIncomes, 0);
}

// A stranded person takes the first free gathering point of "node_person0" to "node_person10", and
// falls back to the nearest workers' base when every point is taken or no point leads on.
TEST_F(PersonTest, AStrandedPersonTakesTheFirstFreeGatheringPointElseTheNearestBase) {
  struct tRow {
    int m_iPoints;            // gathering points on the level
    int m_iTaken;             // of them, taken by other people
    const char* m_pExpected;  // the name the person takes; empty: it walks home
  };
  const std::vector<tRow> vTable = {
      {0, 0, ""}, {1, 0, "node_person0"}, {3, 2, "node_person2"}, {11, 10, "node_person10"}, {11, 11, ""},
  };
  for (const tRow& row : vTable) {
    SCOPED_TRACE(qel::Format("%i points, %i taken", row.m_iPoints, row.m_iTaken));
    cFakeLevel& level = m_Level;
    level.Clear();
    level.MakeRoad({{100, 100}, {140, 100}, {180, 100}, {220, 100}, {260, 100}});
    cBase* pHome = AddHome({260, 100});
    for (int i = 0; i < row.m_iPoints; ++i) AddPoint(qel::Format("node_person%i", i), {140, 100});
    for (int i = 0; i < row.m_iTaken; ++i) AddPerson({100, 100})->SetName(qel::Format("node_person%i", i));
    cPerson* pPerson = AddPerson({100, 100});
    pPerson->SetState(kUnitNoBase);
    EXPECT_TRUE(pPerson->GoToBase());
    EXPECT_EQ(pPerson->GetName(), row.m_pExpected);
    if (*row.m_pExpected) {
      EXPECT_EQ(pPerson->GetState(), kUnitToTarget);
      EXPECT_EQ(pPerson->GetPath().GetPoints().back(), (vec2{140, 100}));
    } else {
      EXPECT_EQ(pPerson->GetState(), kUnitToBase);
      EXPECT_EQ(pPerson->GetBase(), pHome);
    }
  }
}

TEST_F(PersonTest, AStrandedPersonWithNeitherPointNorBaseWaitsForTheLevel) {
  cPerson* pPerson = AddPerson({100, 100});
  pPerson->SetState(kUnitNoBase);
  EXPECT_FALSE(pPerson->GoToBase());
  EXPECT_EQ(pPerson->GetState(), kUnitNoBase);
}

TEST_F(PersonTest, ANamedPersonOnAPierLevelTakesNoOrderAndWalksToThePierOnceWhileTheBoatWorks) {
  m_Level.InitLevel("616");
  AddPoint("node_person", {220, 100});
  cPerson* pPerson = AddPerson({100, 100}, "roof");
  pPerson->SetState(kUnitWaitBoat);
  pPerson->SetName("ann");
  EXPECT_FALSE(pPerson->CanTakeOrder());
  EXPECT_EQ(pPerson->UpdateTimer(1.0f / 30.0f), kTimerRunning);
  ASSERT_EQ(pPerson->GetState(), kUnitToTarget);
  EXPECT_EQ(pPerson->UpdateTimer(1.0f / 30.0f), kTimerRunning);
  for (int i = 0; i < 60 && pPerson->GetState() != kUnitWaitBoat; ++i) pPerson->Process();
  ASSERT_EQ(pPerson->GetState(), kUnitWaitBoat);
  EXPECT_EQ(pPerson->GetTag(), "roof");
  ASSERT_EQ(pPerson->GetChildren().size(), 1u);
  // At the pier the boat's work counts down; when it is done the person is carried away unnamed.
  EXPECT_EQ(pPerson->UpdateTimer(0.1f), kTimerStarted);
  EXPECT_EQ(pPerson->UpdateTimer(10.0f), kTimerIdle);
  EXPECT_EQ(pPerson->GetState(), kUnitCarried);
  EXPECT_EQ(pPerson->GetName(), "");
  EXPECT_TRUE(pPerson->GetChildren().empty());
}

TEST_F(PersonTest, ANamedPersonOnAnotherLevelIsAnOrdinaryPerson) {
  m_Level.InitLevel("615");
  AddPoint("node_person", {220, 100});
  cPerson* pPerson = AddPerson({100, 100}, "roof");
  pPerson->SetState(kUnitWaitBoat);
  pPerson->SetName("ann");
  EXPECT_FALSE(pPerson->CanTakeOrder());  // waiting states take no orders themselves
  EXPECT_EQ(pPerson->UpdateTimer(0.1f), kTimerStarted);
  EXPECT_EQ(pPerson->GetState(), kUnitWaitBoat);
}

TEST_F(PersonTest, AnIdlePersonOnARoofGoesBackToWaitingForTheBoat) {
  cPerson* pPerson = AddPerson({100, 100}, "roof");
  pPerson->SetState(kUnitIdle);
  pPerson->Process();
  EXPECT_EQ(pPerson->GetState(), kUnitWaitBoat);
}

TEST_F(PersonTest, PeopleOfTheEvacuationGroupInTheCrowdAreTakenAway) {
  struct tRow {
    const char* m_pLevel;
    int m_iGroup;
    bool m_bInCrowd;
    bool m_bTaken;
  };
  const std::vector<tRow> vTable = {
      {"617", 617, true, true},  {"659", 617, true, true},  {"617", 617, false, false},
      {"617", 209, true, false}, {"209", 209, true, true},  {"610", 617, true, false},
      {"661", 404, false, true}, {"404", 404, false, true}, {"610", 404, false, false},
  };
  for (const tRow& row : vTable) {
    SCOPED_TRACE(qel::Format("level %s group %i", row.m_pLevel, row.m_iGroup));
    m_Level.Clear();
    m_Level.InitLevel(row.m_pLevel);
    cCrowd* pCrowd = Add<cCrowd>({0, 0});
    cPerson* pPerson = AddPerson({100, 100});
    pPerson->SetGroup(row.m_iGroup);
    pPerson->SetState(kUnitIdle);
    if (row.m_bInCrowd) pCrowd->AddMember(pPerson);
    pPerson->Process();
    EXPECT_EQ(pPerson->GetState() == kUnitCarried, row.m_bTaken);
  }
}

}  // namespace
}  // namespace qel::test
