// Named objects switched group after group, and buildings put on places and torn down with their last
// price given back.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/scene/overlays/FloatingTexts.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

// Three barriers named "fog0", one in each of the groups 0 to 2, show how far a fade has come.
// FadeObjects registers a fade for a name, and each UpdateFades call moves it on by a thirtieth of
// a second. In these tests a fade started with false puts a group into state 1 and one started
// with true puts it back to 0. The building tests share only the level: they follow the price, the
// name and the links between a house and its place through BuildOnPlace and DestroyBuild.
class LevelFadesTest : public ::testing::Test, public cLevelPlayFixture {
 protected:
  LevelFadesTest() {
    for (int iGroup = 0; iGroup < 3; ++iGroup) {
      cTypedObject* pFog = AddTarget(iGroup, 0, kTypeBarrier);
      pFog->SetName("fog0");
      pFog->SetGroup(iGroup);
      pFog->SetState(0);
      m_vFog.push_back(pFog);
    }
  }
  // The barriers were stored by rising group, so position i in the result is the state of group i.
  std::vector<int> States() const {
    std::vector<int> vStates;
    for (const cObject* pFog : m_vFog) vStates.push_back(pFog->GetState());
    return vStates;
  }
  // Runs the fades alone, without a whole level step. Adding 0.5 rounds to the nearest step, so
  // that float error cannot lose one: 1.9 s gives 57 calls.
  void Seconds(float fSeconds) {
    for (int i = 0; i < static_cast<int>(fSeconds * 30.0f + 0.5f); ++i) m_pLevel->UpdateFades();
  }

  std::vector<cTypedObject*> m_vFog;
};

// With an interval of 2 s the groups switch at 2, 4 and 6 s. The checks fall just before or after,
// at 1.9, 2.1, 4.1 and 6.1 s in total.
TEST_F(LevelFadesTest, AFadeSwitchesOneGroupEveryIntervalAndEndsAfterTheLast) {
  m_pLevel->FadeObjects("fog0", 2.0f, false);
  Seconds(1.9f);
  EXPECT_EQ(States(), (std::vector<int>{0, 0, 0}));
  Seconds(0.2f);
  EXPECT_EQ(States(), (std::vector<int>{1, 0, 0}));
  Seconds(2.0f);
  EXPECT_EQ(States(), (std::vector<int>{1, 1, 0}));
  Seconds(2.0f);
  EXPECT_EQ(States(), (std::vector<int>{1, 1, 1}));
  // The fade is still listed after its last group, since only the next interval finds that no
  // further group exists.
  EXPECT_EQ(m_pLevel->GetFadeCount(), 1);
  Seconds(2.1f);  // past 8 s: no group 3
  EXPECT_EQ(m_pLevel->GetFadeCount(), 0);
}

// By 4.1 s the first fade has made the states {1, 1, 0}. The second replaces it under the same
// name, and after its own first interval only group 0 is back at 0.
TEST_F(LevelFadesTest, FadingAgainStartsOverWithTheFirstGroup) {
  m_pLevel->FadeObjects("fog0", 2.0f, false);
  Seconds(4.1f);
  m_pLevel->FadeObjects("fog0", 2.0f, true);
  Seconds(2.1f);
  EXPECT_EQ(States(), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(m_pLevel->GetFadeCount(), 1);
}

TEST_F(LevelFadesTest, ANameWithoutAFirstGroupEndsWithoutAChange) {
  m_pLevel->FadeObjects("smoke", 0.0f, true);
  m_pLevel->UpdateFades();
  EXPECT_EQ(m_pLevel->GetFadeCount(), 0);
  // Unlike a fade, this switches all groups of the name at once and needs no update.
  m_pLevel->ActivateObjects("fog0");
  EXPECT_EQ(States(), (std::vector<int>{1, 1, 1}));
}

// A house of the factory at the node, at the level.
cBuild* AddHouse(cMagicWidget& level, int iNode, int iLevel) {
  auto* pHouse = static_cast<cBuild*>(level.CreateObject(kTypeBuild, 0));
  pHouse->SetKind("house");
  pHouse->SetLevel(iLevel);
  pHouse->ResetPrices();
  const vec2 position = cLevelPlayFixture::NodePosition(iNode);
  pHouse->SetPosition(position.x, position.y);
  level.AttachToRoad(pHouse);
  return pHouse;
}

TEST_F(LevelFadesTest, DestroyingALevelOneHouseRefundsTheZeroToOnePriceAndLeavesAPlace) {
  // This level 0 house supplies the expected refund and stays standing, which is why one building
  // is still found at the end.
  const cResources upgradePrice = AddHouse(*m_pLevel, 1, 0)->GetPrice();
  // A price of zero would let the refund check pass without any refund.
  ASSERT_GT(upgradePrice.Get(kResourceWood), 0);
  cBuild* pHouse = AddHouse(*m_pLevel, 3, 1);
  pHouse->SetName("house_a");
  cBuildPlace* pPlace = m_pLevel->DestroyBuild(pHouse);
  m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetStock(), upgradePrice);
  EXPECT_EQ(m_pLevel->FindObjectsByType(kTypeBuild, -1).size(), 1u);
  // A house the level brought stood on no place: a new empty place takes its spot and its name.
  ASSERT_NE(pPlace, nullptr);
  EXPECT_EQ(pPlace->GetType(), kTypeBuildPlace);
  EXPECT_EQ(pPlace->GetPosition(), cLevelPlayFixture::NodePosition(3));
  EXPECT_EQ(pPlace->GetName(), "house_a");
  EXPECT_FALSE(pPlace->HasBuilding());
  // The refund rises as a floating text for two seconds.
  ASSERT_NE(m_pLevel->GetFloatingTexts(), nullptr);
  EXPECT_EQ(m_pLevel->GetFloatingTexts()->GetCount(), 1);
  // At 30 steps a second, 61 steps are just over the two seconds that the text lasts.
  for (int i = 0; i < 61; ++i) m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetFloatingTexts()->GetCount(), 0);
}

TEST_F(LevelFadesTest, BuildingOnAPlaceAndTearingDownLinksAndUnlinksTheSamePlace) {
  auto* pPlace = static_cast<cBuildPlace*>(m_pLevel->CreateObject(kTypeBuildPlace, 0));
  pPlace->SetKind("");
  pPlace->SetName("spot");
  pPlace->SetPosition(cLevelPlayFixture::NodePosition(2).x, cLevelPlayFixture::kRoadY);
  cBuild* pHouse = m_pLevel->BuildOnPlace(pPlace, "house");
  ASSERT_NE(pHouse, nullptr);
  EXPECT_EQ(pHouse->GetKind(), "house");
  EXPECT_EQ(pHouse->GetName(), "spot");
  // The name moves to the house rather than being copied, so a search by name does not meet both;
  // tearing down moves it back.
  EXPECT_EQ(pPlace->GetName(), "");
  EXPECT_EQ(pHouse->GetBuildPlace(), pPlace);
  EXPECT_EQ(pPlace->GetBuilding(), pHouse);
  EXPECT_TRUE(pPlace->HasBuilding());
  EXPECT_TRUE(pHouse->IsPaused());
  EXPECT_EQ(m_pLevel->DestroyBuild(pHouse), pPlace);
  EXPECT_EQ(pPlace->GetBuilding(), nullptr);
  EXPECT_EQ(pPlace->GetName(), "spot");
  EXPECT_FALSE(pPlace->HasBuilding());
  // Still one place: the old one was used again instead of a new one being made.
  EXPECT_EQ(m_pLevel->FindObjectsByType(kTypeBuildPlace, -1).size(), 1u);
}

}  // namespace
}  // namespace qel::test
