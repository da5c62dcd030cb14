// The achievement list and the achievement pop-up drawn on the OpenGL device from the bundled data
// over the started game. With QEL_ACHIEVE_SCREENSHOT or QEL_ACHIEVE_POPUP_SCREENSHOT set to a file
// path the frame is also written there as a PNG file.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/gl/GameGlFixture.h"

namespace qel::test {
namespace {

using GlAchieve = GlGameFixture;

constexpr int kSettleSteps = 30;  // fixed steps for a screen to fade in

TEST_F(GlAchieve, DrawsTheListWithTheEarnedMedalsAndTheLocks) {
  for (int i = 0; i < kSettleSteps; ++i) m_pGame->Update(kFixedStep);  // the menu scene's first screen
  Json::Value& profile = *m_pGarden->GetProfiles().GetActiveProfile();
  for (const char* pId : {"achieve_003", "achieve_005", "achieve_019"}) profile["achieves"][pId] = 1;
  m_pGarden->ShowWindow("achieve", 1);
  for (int i = 0; i < kSettleSteps; ++i) m_pGame->Update(kFixedStep);
  DrawFrame();
  if (const char* pOut = std::getenv("QEL_ACHIEVE_SCREENSHOT")) Save(pOut);
  // The list's top: the boat medal's blue on the third entry, the lock's grey on the second, and
  // the paper under the text.
  EXPECT_TRUE(Holds(350, 360, 30, 20, tRgb{0x3A, 0x8A, 0xC8}, 50));
  EXPECT_TRUE(Holds(350, 445, 30, 20, tRgb{0x5A, 0x60, 0x68}, 30));
  EXPECT_TRUE(Holds(940, 260, 20, 20, tRgb{0xF6, 0xEC, 0xD4}, 8));
}

TEST_F(GlAchieve, DrawsThePopupOverTheLevel) {
  PlayLevel();
  m_pGarden->ShowWindow("level", 2);
  m_pGarden->UnlockAchievement("achieve_005");
  for (int i = 0; i < kSettleSteps; ++i) m_pGame->Update(kFixedStep);
  DrawFrame();
  if (const char* pOut = std::getenv("QEL_ACHIEVE_POPUP_SCREENSHOT")) Save(pOut);
  // The gold of the medal's ring and the cream of the name line.
  EXPECT_TRUE(Holds(503, 620, 6, 20, tRgb{0xE8, 0xB8, 0x40}, 50));
  EXPECT_TRUE(Holds(580, 603, 150, 25, tRgb{0xF5, 0xEB, 0xD1}, 30));
}

}  // namespace
}  // namespace qel::test
