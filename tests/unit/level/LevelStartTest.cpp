// The start of a level: the factory of the game's types, the units' bases and waiting states from
// their tags, the road nodes that sick and raiding units block, and the people to save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/buildings/Build.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/places/Tap.h"
#include "game/objects/vehicles/Helicopter.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

// Start is the step under test, so each test first builds its scene and asks for states, bases and
// counts only after calling it.
class LevelStartTest : public ::testing::Test, public cLevelPlayFixture {};

TEST_F(LevelStartTest, TheFactoryMakesEachTypeAsItselfAndNeverTheBases) {
  // Not each number from 101 to 160 has to give an object, so null is let through here; an object
  // that is made must report the number it was asked for.
  for (int iType = 101; iType <= 160; ++iType) {
    cObject* pObject = m_pLevel->CreateObject(iType, 0);
    if (pObject) {
      EXPECT_EQ(pObject->GetType(), iType);
    }
  }
  // The unit and base classes are abstract; 107 is no type; 135 belongs to the world map.
  for (int iType : {103, 106, 107, 135}) EXPECT_EQ(m_pLevel->CreateObject(iType, 0), nullptr) << iType;
}

// A tag given to a person before the start, and the state the person must be in after it.
struct tTagCase {
  const char* m_pTag;
  int m_iState;
};

class LevelTagTest : public ::testing::TestWithParam<tTagCase>, public cLevelPlayFixture {};

TEST_P(LevelTagTest, TheTagsBeginningSetsTheWaitingState) {
  cTestUnit* pPerson = AddUnit(kTypePerson, 0, -1);
  pPerson->SetTag(GetParam().m_pTag);
  m_pLevel->Start();
  EXPECT_EQ(pPerson->GetState(), GetParam().m_iState);
}

// Where one tag begins another, the longer beginning must win: "rescuedog" gives kUnitBuried, but
// "rescuedogwater" gives kUnitInWaterDog. "boat2" shows that more text may follow the beginning. A
// tag with no known beginning ends like an empty one, in kUnitNoBase.
INSTANTIATE_TEST_SUITE_P(Tags, LevelTagTest,
                         testing::Values(tTagCase{"", kUnitNoBase}, tTagCase{"heli", kUnitWaitHeli},
                                         tTagCase{"boat2", kUnitInWaterBoat}, tTagCase{"roof", kUnitWaitBoat},
                                         tTagCase{"sick", kUnitWaitMedic}, tTagCase{"rescuedog", kUnitBuried},
                                         tTagCase{"rescuedogwater", kUnitInWaterDog},
                                         tTagCase{"other", kUnitNoBase}));

// Two bases lie at node 1, so the worker there could take either and must get the one added first.
// The worker at node 4 touches no base, ends in kUnitNoBase and is the one person counted.
TEST_F(LevelStartTest, AUnitOverTwoBasesTakesTheFirstAndAUnitWithoutOneIsToBeSaved) {
  cTestUnit* pHome = AddUnit(kTypeWorker, 1, -1, kTypeWorkerBase);
  cTestUnit* pLost = AddUnit(kTypeWorker, 4, -1, kTypeWorkerBase);
  cTypedObject* pFirst = AddTarget(1, 0, kTypeWorkerBase);
  AddTarget(1, 0, kTypeWorkerBase);
  m_pLevel->Start();
  EXPECT_EQ(pHome->GetState(), kUnitInBase);
  EXPECT_EQ(pHome->GetBase(), pFirst);
  EXPECT_EQ(pLost->GetState(), kUnitNoBase);
  EXPECT_EQ(m_pLevel->GetPeopleCount(), 1);
}

// Node 2 lies between the route's ends at nodes 0 and 4, so blocking it leaves no way through. The
// sick person also stays in the count of people to save, unlike the raider in the next test.
TEST_F(LevelStartTest, ASickPersonOnTheRoadBlocksItsNodeAndIsABarrierTarget) {
  cTypedObject* pFrom = AddTarget(0, 0);
  cTypedObject* pTo = AddTarget(4, 0);
  cTestUnit* pSick = AddUnit(kTypePerson, 2, -1);
  pSick->SetTag("sick");
  m_pLevel->Start();
  EXPECT_EQ(pSick->GetState(), kUnitWaitMedic);
  EXPECT_FALSE(m_pLevel->HasRoute(pFrom, pTo, false, false));
  EXPECT_TRUE(m_pLevel->IsBarrierTarget(pSick));
  EXPECT_EQ(m_pLevel->GetPeopleCount(), 1);
}

// The same road with a snake on node 2: the route is cut in the same way, but the unit gets a
// raider's state and the count of people stays 0.
TEST_F(LevelStartTest, ARaiderOnTheRoadBlocksItAndIsNobodyToSave) {
  cTypedObject* pFrom = AddTarget(0, 0);
  cTypedObject* pTo = AddTarget(4, 0);
  cTestUnit* pSnake = AddUnit(kTypeSnake, 2, -1);
  m_pLevel->Start();
  EXPECT_EQ(pSnake->GetState(), kRaiderOnRoad);
  EXPECT_FALSE(m_pLevel->HasRoute(pFrom, pTo, false, false));
  EXPECT_EQ(m_pLevel->GetPeopleCount(), 0);
}

// Start is not called here: the object must already have layer 3 when the factory returns it.
TEST_F(LevelStartTest, DecorationsGoUnderTheObjects) {
  cObject* pDecor = m_pLevel->CreateObject(kTypeDecor, 0);
  ASSERT_NE(pDecor, nullptr);
  EXPECT_EQ(pDecor->GetLayer(), 3);
}

// The crowd nodes of a group join the crowd of that group, made when there is none; its corners are
// ordered by their names as numbers, unnamed ones named by their place; a crowd without corners goes.
TEST_F(LevelStartTest, CrowdNodesMakeTheirGroupsCrowdWithItsCornersInOrder) {
  const auto addNode = [this](const char* pTag, int iGroup, const char* pName, vec2 position) {
    cObject* pNode = m_pLevel->CreateObject(kTypeNode, 0);
    pNode->SetTag(pTag);
    pNode->SetGroup(iGroup);
    pNode->SetName(pName);
    pNode->SetPosition(position.x, position.y);
    return pNode;
  };
  // The corners are added as 10, 2, 1, and sorted as text they would come out as 1, 10, 2. Neither
  // gives the expected 1, 2, 10, so the test passes only if the names are compared as numbers.
  cObject* pTen = addNode("crowd_bound", 5, "10", {300, 300});
  cObject* pTwo = addNode("crowd_bound", 5, "2", {400, 300});
  cObject* pOne = addNode("crowd_bound", 5, "1", {400, 400});
  cObject* pCentre = addNode("crowd_center", 5, "", {350, 350});
  // No node has group 9, so this crowd never gets a corner and must be gone after the start and
  // one tick.
  cObject* pLonely = m_pLevel->CreateObject(kTypeCrowd, 0);
  pLonely->SetGroup(9);
  m_pLevel->Start();
  m_pLevel->Tick();  // the crowd without corners is taken out
  const tObjectList vCrowds = m_pLevel->FindObjectsByType(kTypeCrowd, -1);
  ASSERT_EQ(vCrowds.size(), 1u);
  const auto* pCrowd = static_cast<const cCrowd*>(vCrowds.front());
  EXPECT_EQ(pCrowd, m_pLevel->GetCrowd());
  EXPECT_EQ(pCrowd->GetGroup(), 5);
  EXPECT_EQ(pCrowd->GetCorners(), (std::vector<cObject*>{pOne, pTwo, pTen}));
  EXPECT_EQ(pCrowd->GetCentre(), pCentre);
  // The corners (400, 400), (400, 300) and (300, 300) make a triangle whose long side is the line
  // x = y. The point (380, 320) lies on its inner side; (300, 400) is the fourth corner of the
  // square around it and lies outside.
  EXPECT_TRUE(pCrowd->IsInArea({380, 320}));
  EXPECT_FALSE(pCrowd->IsInArea({300, 400}));
}

}  // namespace
}  // namespace qel::test

namespace qel::test {
namespace {

class LevelVehicleStartTest : public ::testing::Test, public cLevelPlayFixture {
 protected:
  // An object of the type made by the level's factory (which adds it), standing on the node.
  template <class tObject>
  tObject* Make(int iType, int iNode) {
    // The cast is unchecked: tObject must be the class the factory makes for iType or a base of
    // it. A type the factory does not make gives null, which the next line would dereference.
    auto* pObject = static_cast<tObject*>(m_pLevel->CreateObject(iType, 0));
    pObject->AddSprite("idle", "box");
    pObject->SetAnimationKey("idle");  // units add their heading to an animation's name
    pObject->SetPositionV(NodePosition(iNode));
    return pObject;
  }
};

// Both heliports at node 1 overlap the first helicopter and the one added later wins, the reverse
// of a worker's base, where the first wins. The heliport at node 2 does not reach node 4, so the
// other helicopter has none.
TEST_F(LevelVehicleStartTest, AHelicopterBelongsToTheLastHeliportOverlappingIt) {
  auto* pHelicopter = Make<cHelicopter>(kTypeHelicopter, 1);
  Make<cBuild>(kTypeHeliport, 1);
  auto* pLast = Make<cBuild>(kTypeHeliport, 1);
  auto* pLonely = Make<cHelicopter>(kTypeHelicopter, 4);
  Make<cBuild>(kTypeHeliport, 2);
  m_pLevel->Start();
  EXPECT_EQ(pHelicopter->GetHeliport(), pLast);
  EXPECT_EQ(pLonely->GetHeliport(), nullptr);
}

TEST_F(LevelVehicleStartTest, VehiclesAndTheirBerthsAreNamedByACounterOfTheirClass) {
  auto* pPort = Make<cGameObject>(kTypeSeaport, 1);
  auto* pBerth = static_cast<cObject*>(m_pLevel->CreateObject(kTypeNode, 0));
  // Each berth lies (2, 2) from its boat: this one from the boat on the node, and pSecondBerth, at
  // (17, 2), from the boat at (15, 0). A berth takes its boat's number. pFar, 60 to the right, is
  // close to neither boat and must stay unnamed.
  pBerth->SetPositionV(NodePosition(1) + vec2{2.0f, 2.0f});
  pPort->AttachChild(pBerth);
  auto* pFar = static_cast<cObject*>(m_pLevel->CreateObject(kTypeNode, 0));
  pFar->SetPositionV(NodePosition(1) + vec2{60.0f, 0.0f});
  pPort->AttachChild(pFar);
  auto* pBoat = Make<cMan>(kTypeBoat, 1);
  auto* pSecond = Make<cMan>(kTypeBoat, 1);
  pSecond->SetPositionV(NodePosition(1) + vec2{15.0f, 0.0f});
  auto* pSecondBerth = static_cast<cObject*>(m_pLevel->CreateObject(kTypeNode, 0));
  pSecondBerth->SetPositionV(NodePosition(1) + vec2{17.0f, 2.0f});
  pPort->AttachChild(pSecondBerth);
  // There is no port at node 3, so this boat gets no number and keeps its own name, and the dog
  // beside it stays unnamed.
  auto* pNoBase = Make<cMan>(kTypeBoat, 3);
  pNoBase->SetName("own");
  auto* pDog = Make<cMan>(kTypeRescueDog, 3);
  m_pLevel->Start();
  EXPECT_EQ(pBoat->GetBase(), pPort);
  EXPECT_EQ(pBoat->GetName(), "1");
  EXPECT_EQ(pBerth->GetName(), "1");
  EXPECT_EQ(pSecond->GetName(), "2");
  EXPECT_EQ(pSecondBerth->GetName(), "2");
  EXPECT_EQ(pFar->GetName(), "");
  EXPECT_EQ(pNoBase->GetName(), "own");
  EXPECT_EQ(pDog->GetName(), "");
}

class LevelTapTest : public LevelVehicleStartTest, public cLevelShell {};

TEST_F(LevelTapTest, TheLastTapOfTheLevelEarnsItsAchievement) {
  m_pLevel->InitLevel("604");
  m_pLevel->SetMode(kModePlay);
  std::vector<cTap*> vTaps;
  for (int iNode : {1, 3}) {
    auto* pTap = Make<cTap>(kTypeTap, iNode);
    pTap->SetKind("");
    vTaps.push_back(pTap);
  }
  const auto closeTap = [](cTap* pTap) {
    // The loop ends once the tap is no longer open. The limit of 200 steps keeps a tap that never
    // closes from hanging the test; the missing achievement then fails it.
    for (int i = 0; i < 200 && pTap->GetState() == kTapOpen; ++i) pTap->UpdateTimer(kFixedStep);
  };
  // Starts from an empty list, so that the comparisons see only what closing the taps earns.
  m_Garden.m_vAchievements.clear();
  closeTap(vTaps[0]);
  EXPECT_EQ(m_Garden.m_vAchievements, std::vector<std::string>{"achieve_006"});
  closeTap(vTaps[1]);
  // Each closed tap earns achieve_006. Only the second, which leaves no tap open, earns
  // achieve_601 as well, and it comes after the tap's own achievement.
  EXPECT_EQ(m_Garden.m_vAchievements,
            (std::vector<std::string>{"achieve_006", "achieve_006", "achieve_601"}));
}

}  // namespace
}  // namespace qel::test
