// Named objects switched group after group, and a building torn down with its last price given back.
#include <gtest/gtest.h>

#include <vector>

#include "game/scene/overlays/FloatingTexts.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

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
  std::vector<int> States() const {
    std::vector<int> vStates;
    for (const cObject* pFog : m_vFog) vStates.push_back(pFog->GetState());
    return vStates;
  }
  void Seconds(float fSeconds) {
    for (int i = 0; i < static_cast<int>(fSeconds * 30.0f + 0.5f); ++i) m_pLevel->UpdateFades();
  }

  std::vector<cTypedObject*> m_vFog;
};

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
  EXPECT_EQ(m_pLevel->GetFadeCount(), 1);
  Seconds(2.1f);  // past 8 s: no group 3
  EXPECT_EQ(m_pLevel->GetFadeCount(), 0);
}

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
  m_pLevel->ActivateObjects("fog0");
  EXPECT_EQ(States(), (std::vector<int>{1, 1, 1}));
}

TEST_F(LevelFadesTest, DestroyingABuildingGivesItsPriceBackAndTakesItAway) {
  cTypedObject* pHouse = AddTarget(3, kTypeWorker, kTypeBuild);
  pHouse->m_Price = {0, 4, 6, 0, 0};
  m_pLevel->DestroyBuild(pHouse);
  m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 4, 6, 0, 0}));
  EXPECT_TRUE(m_pLevel->FindObjectsByType(kTypeBuild, -1).empty());
  // The refund rises as a floating text for two seconds.
  ASSERT_NE(m_pLevel->GetFloatingTexts(), nullptr);
  EXPECT_EQ(m_pLevel->GetFloatingTexts()->GetCount(), 1);
  for (int i = 0; i < 61; ++i) m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetFloatingTexts()->GetCount(), 0);
}

}  // namespace
}  // namespace qel::test
