// The game started on the OpenGL device from the bundled data and its device let go, as the quit
// does, while the menu scene still loads the pictures it asked for: the pictures that were not
// loaded yet have nothing to lose, so the quit warns of nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/util/PathValues.h"
#include "game/scene/BaseWidget.h"
#include "tests/gl/GameGlFixture.h"

namespace qel::test {
namespace {

// The log the engine core writes to is its own; this one records what comes after the start.
class GlStartup : public GlGameFixture {
 protected:
  void SetUp() override {
    GlGameFixture::SetUp();
    m_pQuitLog = std::make_unique<cScopedRecordingLog>();
    g_sAppPath = m_Folder / "app";  // the game's files stay where the game put them
  }
  void TearDown() override {
    m_pQuitLog.reset();
    GlGameFixture::TearDown();
  }
  std::string Warnings() const { return (*m_pQuitLog)->Warnings(); }

  std::unique_ptr<cScopedRecordingLog> m_pQuitLog;
};

// The requested file textures that have no device texture yet.
std::string PendingTextures() {
  std::string sNames;
  for (const auto& [sName, pTexture] : GetTextureMap())
    if (pTexture && pTexture->IsLoadRequested() && !pTexture->GetDeviceTexture()) sNames += sName + " ";
  return sNames;
}

TEST_F(GlStartup, AQuitWhileTheMenuStillLoadsItsPicturesWarnsOfNothing) {
  auto* pMenu = dynamic_cast<cBaseWidget*>(m_pGame->GetFocusedWidget());
  ASSERT_NE(pMenu, nullptr);
  ASSERT_EQ(pMenu->GetMode(), kModeLoading);
  // The bonus screens' sheets are among what the menu still has to load.
  EXPECT_NE(PendingTextures().find("extras_lvlimages0"), std::string::npos) << PendingTextures();
  m_pGame->OnLostDevice();
  EXPECT_EQ(Warnings(), "");
  // With the device back they load as the others do.
  m_pGame->OnResetDevice();
  EXPECT_EQ(PendingTextures(), "");
  EXPECT_EQ(Warnings(), "");
}

TEST_F(GlStartup, AQuitAfterTheMenuHasLoadedWarnsOfNothing) {
  auto* pMenu = dynamic_cast<cBaseWidget*>(m_pGame->GetFocusedWidget());
  ASSERT_NE(pMenu, nullptr);
  for (int i = 0; i < kMaxFrames && pMenu->GetMode() == kModeLoading; ++i) Step(1);
  EXPECT_EQ(PendingTextures(), "");
  m_pGame->OnLostDevice();
  EXPECT_EQ(Warnings(), "");
}

}  // namespace
}  // namespace qel::test
