#pragma once
// The game started on the OpenGL device of the virtual screen's size from the bundled data, up to the
// menu scene with a player logged on; the level scene played, the frame drawn and captured, checked
// for a colour and saved as a PNG file.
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
#include "game/level/MagicWidget.h"
#include "game/startup/Garden.h"
#include "game/shell/Profiles.h"
#include "tests/gl/GlFixture.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"

namespace qel::test {

class GlGameFixture : public GlFixture {
 protected:
  static constexpr int kScreenWidth = 1366;
  static constexpr int kScreenHeight = 768;
  static constexpr int kMaxFrames = 1000;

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
  void Step(int iFrames) {
    for (int i = 0; i < iFrames; ++i) m_pGame->Update(kFixedStep);
  }
  // The level scene opened from the menu, up to play.
  void OpenLevel() {
    m_pGarden->SwitchWidget("level", "menu");
    for (int i = 0; i < kMaxFrames && g_pLevel->GetMode() != kModePlay; ++i) m_pGame->Update(kFixedStep);
  }
  // The level scene in play, kept from finishing by itself.
  void PlayLevel() {
    OpenLevel();
    g_pLevel->SetNoAutoFinish(true);
  }
  void DrawFrame() {
    ASSERT_TRUE(g_pRender->Begin());
    m_pGame->Draw();
    PresentAndCapture();
  }
  // The captured frame into the file the environment variable names, when it is set.
  void SaveTo(const char* pVariable) const {
    if (const char* pOut = std::getenv(pVariable)) Save(pOut);
  }
  void Save(const std::string& sPath) const {
    cImage shot(tPixelFormat::kFormatR8G8B8, kScreenWidth, kScreenHeight, 1);
    std::copy(m_vFrame.begin(), m_vFrame.end(), shot.GetLevel(0));
    EXPECT_EQ(cDataManager::WritePNG(shot, cPath(sPath)), kReadDone) << sPath;
  }
  // Whether the rectangle (rows from the bottom) holds a pixel of the colour within the tolerance.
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

}  // namespace qel::test
