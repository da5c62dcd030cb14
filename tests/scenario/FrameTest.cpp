// The real binary presents frames through the OpenGL device: the first frame is the splash scene
// before its picture has faded in, so every pixel is the back colour that conf/splash.lua sets
// (0.07, 0.1, 0.16 of full scale: 0x11, 0x19, 0x28).
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/platform/FrameCapture.h"
#include "tests/scenario/support/Process.h"

namespace {

struct tPicture {
  int m_iWidth = 0;
  int m_iHeight = 0;
  std::string m_sPixels;  // red, green, blue bytes, rows from the top
};

// A binary PPM as the frame capture writes it; an empty picture when the text is not one.
tPicture ReadPpm(const std::string& sBytes) {
  tPicture picture;
  std::istringstream in(sBytes);
  std::string sMagic;
  int iMax = 0;
  in >> sMagic >> picture.m_iWidth >> picture.m_iHeight >> iMax;
  in.get();
  if (sMagic != "P6" || iMax != 255 || picture.m_iWidth < 1 || picture.m_iHeight < 1) return {};
  picture.m_sPixels = sBytes.substr(static_cast<size_t>(in.tellg()));
  return picture;
}

TEST(Frame, TheFirstPresentedFrameIsTheSplashBackColour) {
  qel::test::cTempFolder home;
  qel::test::cGameProcess game(home);
  const std::string sFrame = home / "frame.ppm";
  ASSERT_TRUE(game.Start({std::string(qel::kCaptureFrameVariable) + "=" + sFrame}));
  ASSERT_TRUE(game.WaitForOutput("FrameCapture: Frame written to")) << game.Output();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);

  const tPicture picture = ReadPpm(qel::test::ReadWholeFile(sFrame));
  ASSERT_GT(picture.m_iWidth, 0) << "no picture in " << sFrame;
  ASSERT_EQ(picture.m_sPixels.size(), static_cast<size_t>(picture.m_iWidth) * picture.m_iHeight * 3);
  std::set<std::string> colours;
  for (size_t i = 0; i < picture.m_sPixels.size(); i += 3) colours.insert(picture.m_sPixels.substr(i, 3));
  EXPECT_EQ(colours, std::set<std::string>{std::string("\x11\x19\x28", 3)});
}

}  // namespace
