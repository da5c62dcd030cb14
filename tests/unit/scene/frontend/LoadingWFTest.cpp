// The loading window on a recording device: the numbered pictures in turn on successive shows, and
// every loading texture released when the window goes and loaded again when it comes back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/gui/ImageCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/Render.h"
#include "engine/render/Texture.h"
#include "engine/render/recording/RecordingDevice.h"
#include "engine/util/Format.h"
#include "game/scene/frontend/LoadingWF.h"
#include "tests/support/RecordingScreen.h"
#include "tests/unit/scene/frontend/StartupSceneFixture.h"

namespace startuptest {
namespace {

// Runs cLoadingWF in a real window against a device that records its calls, with files the test
// writes itself. The constructor has to write the textures first, then start the screen, then
// create the window and its controls, and only then send the laid-out message. The tests show and
// remove the window by name and look at which textures hold a device texture at each point.
constexpr int kPictures = 3;

// Opened as binary so that the bytes of a PNG aren't translated. A file that can't be opened gives
// an empty string, not an error.
std::string ReadBundled(const std::string& sRelative) {
  std::ifstream in(std::filesystem::path(BRIMWALD_DATA) / sRelative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bundled loading textures in a data folder of the test's own, with three numbered pictures made
// from the bundled first one, before the window is made.
class LoadingWFTest : public cStartupSceneTest {
 protected:
  LoadingWFTest() {
    const std::string sPicture = ReadBundled("texture/system/loading_image0.png");
    const std::string sSprite = ReadBundled("texture/system/loading_image0.lua");
    for (const char* pName : {"loading_base", "loading_progress"}) {
      Data(std::string("texture/system/") + pName + ".png", ReadBundled(std::string("texture/system/") + pName + ".png"));
      Data(std::string("texture/system/") + pName + ".lua", ReadBundled(std::string("texture/system/") + pName + ".lua"));
    }
    for (int i = 0; i < kPictures; ++i) {
      const std::string sName = qel::Format("loading_image%i", i);
      std::string sDescription = sSprite;
      const std::string sFirst = "loading_image0";
      // The search goes on behind the inserted name. For picture 0 the new name equals the old
      // one, so searching from the same place again would never end.
      for (size_t u = sDescription.find(sFirst); u != std::string::npos; u = sDescription.find(sFirst, u + sName.size()))
        sDescription.replace(u, sFirst.size(), sName);
      Data("texture/system/" + sName + ".png", sPicture);
      Data("texture/system/" + sName + ".lua", sDescription);
    }
    m_pCalls = qel::test::StartRecordingScreen();
    m_pWindow = GUI().CreateWindow("loading", std::make_unique<cLoadingWF>());
    m_pImage = new qel::cImageCtrl(m_pWindow, "image");
    new qel::cProgressBarSysCtrl(m_pWindow, "progress");
    // Sent last, when both named controls are already in the window.
    m_pWindow->Send(qel::kMsgLaidOut);
  }
  ~LoadingWFTest() override {
    // Device textures are released while the renderer still exists. The game goes next and the
    // device system last. The check covers a screen that never started.
    if (qel::g_pRender) qel::g_pRender->ReleaseDevice();
    m_pGame.reset();
    qel::DestroyDeviceSystem();
  }

  // A texture can stay registered after its device texture is released, so both are checked. An
  // unknown name counts as not on the device.
  static bool IsOnDevice(const std::string& sName) {
    const std::shared_ptr<qel::cTexture> pTexture = qel::FindTexture(sName);
    return pTexture && pTexture->GetDeviceTexture() != nullptr;
  }

  std::shared_ptr<qel::tDeviceCallLog> m_pCalls;
  qel::cWindow* m_pWindow = nullptr;
  qel::cImageCtrl* m_pImage = nullptr;
};

TEST_F(LoadingWFTest, SuccessiveShowsTakeThePicturesInTurn) {
  // Tested here because a fatal assertion can't be used in a constructor.
  ASSERT_NE(m_pCalls, nullptr);
  ASSERT_EQ(dynamic_cast<cLoadingWF*>(m_pWindow->GetFunction())->GetPictureCount(), kPictures);
  // The fourth show wraps round to picture 0, which has to load again after its earlier release.
  // Each round removes the window so that the next ShowWindow is a fresh show.
  for (int iPicture : {0, 1, 2, 0}) {
    GUI().ShowWindow("loading");
    const std::string sName = qel::Format("loading_image%i", iPicture);
    ASSERT_NE(m_pImage->GetTexture(), nullptr);
    EXPECT_EQ(m_pImage->GetTexture()->GetName(), sName);
    EXPECT_TRUE(IsOnDevice(sName)) << sName;
    GUI().RemoveWindow("loading");
  }
  EXPECT_EQ(Warnings(), "");
}

TEST_F(LoadingWFTest, ClosingReleasesEveryLoadingTextureAndShowingLoadsThemAgain) {
  ASSERT_NE(m_pCalls, nullptr);
  GUI().ShowWindow("loading");
  EXPECT_TRUE(IsOnDevice("loading_base"));
  EXPECT_TRUE(IsOnDevice("loading_progress"));
  EXPECT_TRUE(IsOnDevice("loading_image0"));
  GUI().RemoveWindow("loading");
  // Pictures 1 and 2 haven't been shown yet, so this also catches a window that loads its pictures
  // ahead of their turn.
  for (const char* pName : {"loading_base", "loading_progress", "loading_image0", "loading_image1", "loading_image2"})
    EXPECT_FALSE(IsOnDevice(pName)) << pName;
  GUI().ShowWindow("loading");
  EXPECT_TRUE(IsOnDevice("loading_base"));
  EXPECT_TRUE(IsOnDevice("loading_progress"));
  // The second show takes the next picture and loads only that one: picture 0 stays released.
  EXPECT_TRUE(IsOnDevice("loading_image1"));
  EXPECT_FALSE(IsOnDevice("loading_image0"));
}

}  // namespace
}  // namespace startuptest
