// The start of a level: the factory of the game's types, the units' bases and waiting states from
// their tags, the road nodes that sick and raiding units block, and the people to save.
#include <gtest/gtest.h>

#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

class LevelStartTest : public ::testing::Test, public cLevelPlayFixture {};

TEST_F(LevelStartTest, TheFactoryMakesEachTypeAsItselfAndNeverTheBases) {
  for (int iType = 101; iType <= 160; ++iType) {
    cObject* pObject = m_pLevel->CreateObject(iType, 0);
    if (pObject) {
      EXPECT_EQ(pObject->GetType(), iType);
    }
  }
  // The unit and base classes are abstract; 107 is no type; 135 belongs to the world map.
  for (int iType : {103, 106, 107, 135}) EXPECT_EQ(m_pLevel->CreateObject(iType, 0), nullptr) << iType;
}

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

INSTANTIATE_TEST_SUITE_P(Tags, LevelTagTest,
                         testing::Values(tTagCase{"", kUnitNoBase}, tTagCase{"heli", kUnitWaitHeli},
                                         tTagCase{"boat2", kUnitInWaterBoat}, tTagCase{"roof", kUnitWaitBoat},
                                         tTagCase{"sick", kUnitWaitMedic}, tTagCase{"rescuedog", kUnitBuried},
                                         tTagCase{"rescuedogwater", kUnitInWaterDog},
                                         tTagCase{"other", kUnitNoBase}));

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

TEST_F(LevelStartTest, ARaiderOnTheRoadBlocksItAndIsNobodyToSave) {
  cTypedObject* pFrom = AddTarget(0, 0);
  cTypedObject* pTo = AddTarget(4, 0);
  cTestUnit* pSnake = AddUnit(kTypeSnake, 2, -1);
  m_pLevel->Start();
  EXPECT_EQ(pSnake->GetState(), kRaiderOnRoad);
  EXPECT_FALSE(m_pLevel->HasRoute(pFrom, pTo, false, false));
  EXPECT_EQ(m_pLevel->GetPeopleCount(), 0);
}

TEST_F(LevelStartTest, DecorationsGoUnderTheObjects) {
  cObject* pDecor = m_pLevel->CreateObject(kTypeDecor, 0);
  ASSERT_NE(pDecor, nullptr);
  EXPECT_EQ(pDecor->GetLayer(), 3);
}

}  // namespace
}  // namespace qel::test
