// The Lua function screenshot() on the OpenGL device: the presented frame lands as a PNG file in
// the Desktop folder of {UserPath}, top row first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/gui/Locale.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/luaapi/EngineLua.h"
#include "engine/script/Script.h"
#include "engine/util/PathValues.h"
#include "tests/gl/GlFixture.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

// Paints a frame in two colours, presents it, calls screenshot() from a Lua script, then finds the
// one file written and reads it back to check size, colours and row order. The fixture points the
// global user path into a temporary folder for the length of each test, and the script must exist
// before the engine functions are registered.
class ScreenshotGlTest : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    m_sSavedUserPath = g_sUserPath;
    g_sUserPath = m_Folder / "user";
    ASSERT_TRUE(CreateScript());
    RegisterEngineApi();
    SetLocaleString("GameTitleGM", "Game");
  }
  void TearDown() override {
    DestroyScript();
    ResetLocaleTable();
    // The path is a global that outlives the fixture, so it must not go on naming a folder inside
    // m_Folder.
    g_sUserPath = m_sSavedUserPath;
    GlFixture::TearDown();
  }

  cScopedRecordingLog m_Log;
  cTempFolder m_Folder;
  std::string m_sSavedUserPath;
};

TEST_F(ScreenshotGlTest, WritesThePresentedFrameToTheDesktopFolder) {
  g_pRender->SetClearColor(0xFF0000FF);
  g_pRender->Clear();
  // The second clear must stay within this viewport, or the blue above it would be lost and a
  // flipped picture would pass unnoticed.
  g_pRender->SetViewport(0, 0, kWidth, kHeight / 2);  // the bottom half red
  g_pRender->SetClearColor(0xFFFF0000);
  g_pRender->Clear();
  PresentAndCapture();
  ASSERT_EQ(cScript::DoString("r = screenshot()"), 0);
  EXPECT_EQ(cScript::GetInt("r", -1), 0);

  std::vector<std::string> vFiles;
  for (const auto& entry : std::filesystem::directory_iterator(m_Folder / "user/Desktop"))
    vFiles.push_back(entry.path().filename().string());
  ASSERT_EQ(vFiles.size(), 1u);
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(vFiles[0].rfind("Game 20", 0), 0u) << vFiles[0];
  EXPECT_EQ(vFiles[0].substr(vFiles[0].size() - 4), ".png");

  cImage image;
  ASSERT_EQ(cDataManager::ReadPNG(&image, cPath(m_Folder / "user/Desktop/" + vFiles[0])), kReadDone);
  ASSERT_EQ(image.GetWidth(), kWidth);
  ASSERT_EQ(image.GetHeight(), kHeight);
  const uint8_t* pTop = image.GetLevel(0);
  EXPECT_EQ(std::vector<uint8_t>(pTop, pTop + 3), (std::vector<uint8_t>{0, 0, 255}));
  // Three bytes a pixel: the last three are the bottom right pixel.
  const uint8_t* pBottom = pTop + image.GetLevelSize(0) - 3;
  EXPECT_EQ(std::vector<uint8_t>(pBottom, pBottom + 3), (std::vector<uint8_t>{255, 0, 0}));
  EXPECT_EQ(m_Log->Count("SCR", "Creating Screen Shot %s failed! Error writing in file."), 0);
}

}  // namespace
}  // namespace qel::test
