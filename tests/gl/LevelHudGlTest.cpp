// The level interface and the results screen drawn on the OpenGL device from the bundled data over
// the started game. With QEL_HUD_SCREENSHOT or QEL_RESULTS_SCREENSHOT set to a file path the frame
// is also written there as a PNG file.
#include <gtest/gtest.h>

#include "game/objects/ObjectTypes.h"
#include "game/level/MagicWidget.h"
#include "tests/gl/GameGlFixture.h"

namespace qel::test {
namespace {

using GlLevelHud = GlGameFixture;

TEST_F(GlLevelHud, DrawsTheStocksTheTasksAndTheTimeBar) {
  ASSERT_TRUE(IsFocused("menu"));
  PlayLevel();
  g_pLevel->AddTask(kTypeItem, "food", 60, "TaskFood", 0);
  g_pLevel->AddTask(kTypeItem, "wood", 20, "TaskWood", 0);
  g_pLevel->AddTask(kTypeItem, "money", 500, "TaskMoney", 0);
  g_pLevel->AddResources(cResources{25, 20, 140, 3, 0});
  m_pGarden->ShowWindow("level", 2);
  g_pLevel->StartBonus(1, "bonus_fast_food");
  g_pLevel->StartBonus(0, "bonus_fast_people");
  for (int i = 0; i < 60; ++i) m_pGame->Update(kFixedStep);
  DrawFrame();
  SaveTo("QEL_HUD_SCREENSHOT");
  // The green of the full time bar in its track.
  EXPECT_TRUE(Holds(960, 728, 210, 12, tRgb{0x6C, 0xC0, 0x4A}, 60));
  // The gold rims of the two bonus gauges under the stocks.
  EXPECT_TRUE(Holds(20, 630, 60, 60, tRgb{0xE8, 0xC2, 0x4A}, 40));
  EXPECT_TRUE(Holds(90, 630, 60, 60, tRgb{0xE8, 0xC2, 0x4A}, 40));
}

TEST_F(GlLevelHud, DrawsTheSettledResults) {
  PlayLevel();
  g_pLevel->AddTask(kTypeItem, "food", 1000, "TaskFood", 0);
  g_pLevel->AddResources(cResources{120, 45, 300});
  m_pGarden->ShowWindow("finish", 2);
  for (int i = 0; i < 200; ++i) m_pGame->Update(kFixedStep);
  DrawFrame();
  SaveTo("QEL_RESULTS_SCREENSHOT");
  // The gold of the three stars in their slots.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Holds(571 + 80 * i, 474, 64, 62, tRgb{0xF2, 0xC2, 0x30}, 70)) << i;
}

TEST_F(GlLevelHud, DrawsTheGameOverScreen) {
  PlayLevel();
  g_pLevel->SetNoOrderYet(false);
  g_pLevel->GameOver("GameOver_PeopleInFire");
  for (int i = 0; i < 60; ++i) m_pGame->Update(kFixedStep);
  DrawFrame();
  SaveTo("QEL_GAME_OVER_SCREENSHOT");
  // The reason in the light text colour.
  EXPECT_TRUE(Holds(433, 384, 500, 20, tRgb{0xF5, 0xEB, 0xD1}, 30));
  // The orange of the restart and map buttons.
  EXPECT_TRUE(Holds(500, 262, 140, 10, tRgb{0xE8, 0x7A, 0x2C}, 60));
  EXPECT_TRUE(Holds(725, 262, 140, 10, tRgb{0xE8, 0x7A, 0x2C}, 60));
}

}  // namespace
}  // namespace qel::test
