/*
 * Checks the loading mode, which works through the registered textures a step at a time and then
 * hands over to play, and what clearing the scene or losing the focus leaves behind. OnFocus
 * starts the loading, and each Tick goes on through the registry until it has done one load or
 * reached the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "game/scene/BaseWidget.h"
#include "tests/unit/render/RenderFixture.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

using cScene = cPlainScene;

// File textures on a recording device; a requested one "loads" by failing to read its missing file,
// which counts as work done like a load.
class SceneLoadingTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    StartDevice();
    // The percentages count all registered textures, so a leftover one would shift them.
    ClearTextureMap();
  }
  void TearDown() override {
    ClearTextureMap();
    RenderFixture::TearDown();
  }
  void RegisterTextures(int iCount) {
    for (int i = 0; i < iCount; ++i) {
      // Up to ten textures, creation order and name order agree; "tex10" would sort before "tex2".
      m_vTextures.push_back(cTexture::CreateFromFile("tex" + std::to_string(i), cPath("/nowhere/tex.png")));
    }
  }
  std::vector<std::shared_ptr<cTexture>> m_vTextures;
};

TEST_F(SceneLoadingTest, OneLoadAStepThenPlay) {
  RegisterTextures(10);
  m_vTextures[3]->SetLoadRequested(true);
  cScene scene;
  scene.OnFocus(nullptr);
  ASSERT_EQ(scene.GetMode(), kModeLoading);
  EXPECT_EQ(scene.GetLoadingPercent(), 0);
  // The first step passes textures 0 to 3 and stops after loading the fourth, 4 of 10 or 40
  // percent. The second passes the other six without a load, and only the third, with nothing
  // left, enters play.
  const struct {
    int m_iPercent;
    int m_iMode;
  } steps[] = {{40, kModeLoading}, {100, kModeLoading}, {100, kModePlay}};
  for (const auto& step : steps) {
    scene.Tick();
    EXPECT_EQ(scene.GetLoadingPercent(), step.m_iPercent);
    EXPECT_EQ(scene.GetMode(), step.m_iMode);
  }
}

TEST_F(SceneLoadingTest, EachLoadTakesAStepOfItsOwn) {
  RegisterTextures(4);
  for (const auto& pTexture : m_vTextures) pTexture->SetLoadRequested(true);
  cScene scene;
  scene.OnFocus(nullptr);
  for (int iPercent : {25, 50, 75, 100}) {
    scene.Tick();
    EXPECT_EQ(scene.GetLoadingPercent(), iPercent);
    EXPECT_EQ(scene.GetMode(), kModeLoading);
  }
  scene.Tick();
  EXPECT_EQ(scene.GetMode(), kModePlay);
}

TEST_F(SceneLoadingTest, AnEmptyRegistryPlaysOnTheFirstStep) {
  cScene scene;
  scene.OnFocus(nullptr);
  EXPECT_EQ(scene.GetLoadingPercent(), 0);
  scene.Tick();
  EXPECT_EQ(scene.GetMode(), kModePlay);
}

// Both textures are requested alike and differ only in name and path.
TEST_F(SceneLoadingTest, ClearDropsTheRequestsExceptTheLoadingScreens) {
  const auto pLevel = cTexture::CreateFromFile("level_back", cPath("/nowhere/a.png"));
  const auto pLoading = cTexture::CreateFromFile("loading_back", cPath("/nowhere/b.png"));
  pLevel->SetLoadRequested(true);
  pLoading->SetLoadRequested(true);
  cScene scene;
  scene.Clear();
  EXPECT_FALSE(pLevel->IsLoadRequested());
  EXPECT_TRUE(pLoading->IsLoadRequested());
}

TEST_F(SceneLoadingTest, LosingTheFocusEndsTheModeAndClears) {
  cScene scene;
  scene.CreateObject(kTypeObject, 0);
  scene.OnFocus(nullptr);
  scene.OnLostFocus();
  EXPECT_EQ(scene.GetMode(), kModeNone);
  EXPECT_EQ(scene.GetObjectCount(), 0);
}

}  // namespace
}  // namespace qel::test
