// The level interface and the results screen drawn on the OpenGL device from the bundled data over
// the started game. With QEL_HUD_SCREENSHOT or QEL_RESULTS_SCREENSHOT set to a file path the frame
// is also written there as a PNG file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/render/Texture.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/util/PathValues.h"
#include "game/objects/ObjectTypes.h"
#include "game/level/MagicWidget.h"
#include "game/shell/Garden.h"
#include "game/shell/Profiles.h"
#include "tests/gl/GlFixture.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
constexpr int kMaxFrames = 1000;

class GlLevelHud : public GlFixture {
 protected:
  void SetUp() override {
    StartDevice(kScreenWidth, kScreenHeight);
    m_sSavedStaticPath = g_sStaticPath;
    m_sSavedAppPath = g_sAppPath;
    g_sStaticPath = BRIMWALD_DATA;
    g_sAppPath = m_Folder / "app";
    m_pGame = std::make_unique<cGame>();
    m_pGame->Resize(kScreenWidth, kScreenHeight);
    m_pGarden = std::make_unique<cGarden>();
    m_pGarden->Init();
    cProfiles& profiles = m_pGarden->GetProfiles();
    profiles.LogonPlayer(profiles.NewPlayer("Tess", "single"), 0);
    for (int i = 0; i < kMaxFrames && !IsFocused("menu"); ++i) m_pGame->Update(kFixedStep);
  }
  void TearDown() override {
    m_pGarden.reset();
    m_pGame.reset();
    ResetLocaleTable();
    ClearTextureMap();
    g_sStaticPath = m_sSavedStaticPath;
    g_sAppPath = m_sSavedAppPath;
    GlFixture::TearDown();
  }
  bool IsFocused(const std::string& sName) const {
    return m_pGame->GetFocusedWidget() && m_pGame->GetFocusedWidget()->GetName() == sName;
  }
  // The level scene in play, kept from finishing by itself.
  void PlayLevel() {
    m_pGarden->SwitchWidget("level", "menu");
    for (int i = 0; i < kMaxFrames && g_pLevel->GetMode() != kModePlay; ++i) m_pGame->Update(kFixedStep);
    g_pLevel->SetNoAutoFinish(true);
  }
  void DrawFrame() {
    ASSERT_TRUE(g_pRender->Begin());
    m_pGame->Draw();
    PresentAndCapture();
  }
  void Save(const std::string& sPath) const {
    cImage shot(tPixelFormat::kFormatR8G8B8, kScreenWidth, kScreenHeight, 1);
    std::copy(m_vFrame.begin(), m_vFrame.end(), shot.GetLevel(0));
    EXPECT_EQ(cDataManager::WritePNG(shot, cPath(sPath)), kReadDone) << sPath;
  }
  // Whether the rectangle holds a pixel of the colour within the tolerance.
  bool Holds(int x0, int y0, int w, int h, tRgb colour, int iTolerance) const {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const tRgb p = Pixel(x, y);
        if (std::abs(p.r - colour.r) <= iTolerance && std::abs(p.g - colour.g) <= iTolerance &&
            std::abs(p.b - colour.b) <= iTolerance)
          return true;
      }
    return false;
  }

  cScopedRecordingLog m_Log;
  cTempFolder m_Folder;
  std::string m_sSavedStaticPath;
  std::string m_sSavedAppPath;
  std::unique_ptr<cGame> m_pGame;
  std::unique_ptr<cGarden> m_pGarden;
};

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
  if (const char* pOut = std::getenv("QEL_HUD_SCREENSHOT")) Save(pOut);
  // The green of the full time bar in its track.
  EXPECT_TRUE(Holds(840, 728, 240, 12, tRgb{0x6C, 0xC0, 0x4A}, 60));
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
  if (const char* pOut = std::getenv("QEL_RESULTS_SCREENSHOT")) Save(pOut);
  // The gold of the three stars in their slots.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Holds(571 + 80 * i, 474, 64, 62, tRgb{0xF2, 0xC2, 0x30}, 70)) << i;
}

}  // namespace
}  // namespace qel::test
