/*
 * Takes screenshots from a fake render device and reads the PNG back to check its size, format and
 * row order. SetUp starts the device with an 8 by 4 window, points the user path into a temporary
 * folder and builds one fixed file name. A test presents a frame first and then calls
 * SaveScreenshot, with two tests making the capture or the folder creation fail to see the logged
 * reason.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/luaapi/Screenshot.h"
#include "engine/util/PathValues.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/render/RenderFixture.h"

namespace qel::test {
namespace {

constexpr int kWidth = 8;  // window pixels
constexpr int kHeight = 4;

class ScreenshotTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    StartDevice(kWidth, kHeight);
    m_sSavedUserPath = g_sUserPath;
    // The path is global, so the old value is kept for TearDown. It must be set before
    // GetScreenshotFileName, which builds the name from it.
    g_sUserPath = m_Folder / "user";
    std::tm time{};
    time.tm_year = 2014 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 7;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 3;
    m_sFile = GetScreenshotFileName("Game", time);
  }
  void TearDown() override {
    g_sUserPath = m_sSavedUserPath;
    RenderFixture::TearDown();
  }

  // A frame whose bottom row is one colour and the rest another, presented.
  static void PresentFrame() {
    g_pRender->SetClearColor(0xFF102030);
    g_pRender->Clear();
    // The viewport limits the second clear to one row, which leaves the first colour in the other
    // three.
    g_pRender->SetViewport(0, 0, kWidth, 1);
    g_pRender->SetClearColor(0xFFA0B0C0);
    g_pRender->Clear();
    g_pRender->SwapBuffers();
  }

  cTempFolder m_Folder;
  std::string m_sSavedUserPath;
  std::string m_sFile;
};

TEST_F(ScreenshotTest, WritesThePresentedPictureIntoANewDesktopFolder) {
  EXPECT_EQ(m_sFile, m_Folder / "user/Desktop/Game 2014-3-7 09.05.03.png");
  // Guards the point of the test: the folder must be absent here for the save to prove that it
  // creates it.
  ASSERT_FALSE(std::filesystem::exists(m_Folder / "user/Desktop"));
  PresentFrame();
  ASSERT_TRUE(SaveScreenshot(m_sFile));
  cImage image;
  ASSERT_EQ(cDataManager::ReadPNG(&image, cPath(m_sFile)), kReadDone);
  ASSERT_EQ(image.GetWidth(), kWidth);
  ASSERT_EQ(image.GetHeight(), kHeight);
  ASSERT_EQ(image.GetFormatId(), kFormatR8G8B8);
  // The file reads from the top: its first row is the window's top row, its last the bottom row.
  const uint8_t* pPixels = image.GetLevel(0);
  // The clear colour 0xFF102030 holds alpha first; the file has no alpha and stores red, green,
  // blue, so the bytes are 10 20 30.
  EXPECT_EQ(std::vector<uint8_t>(pPixels, pPixels + 3), (std::vector<uint8_t>{0x10, 0x20, 0x30}));
  const size_t iLast = image.GetLevelSize(0) - 3;
  EXPECT_EQ(std::vector<uint8_t>(pPixels + iLast, pPixels + iLast + 3),
            (std::vector<uint8_t>{0xA0, 0xB0, 0xC0}));
}

TEST_F(ScreenshotTest, NoPictureIsLoggedAndWritesNothing) {
  PresentFrame();
  // The failure is set after the frame is presented, so the capture is the step that fails.
  m_pDevice->FailCalls(kCallCaptureFrontBuffer, kDeviceFailed);
  EXPECT_FALSE(SaveScreenshot(m_sFile));
  EXPECT_EQ(m_Log->CountText("SCR", kLogWarning,
                             "Creating Screen Shot " + m_sFile + " failed! Can't get buffer data."),
            1);
  EXPECT_FALSE(std::filesystem::exists(m_sFile));
}

TEST_F(ScreenshotTest, AFolderThatCannotBeMadeIsLoggedAsAWriteError) {
  // A plain file takes the name "user", so the folders below it cannot be created.
  m_Folder.Write("user", "a file where the user folder belongs");
  PresentFrame();
  EXPECT_FALSE(SaveScreenshot(m_sFile));
  EXPECT_EQ(m_Log->CountText("SCR", kLogWarning,
                             "Creating Screen Shot " + m_sFile + " failed! Error writing in file."),
            1);
}

}  // namespace
}  // namespace qel::test
