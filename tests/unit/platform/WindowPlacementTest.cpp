#include <gtest/gtest.h>

#include "engine/platform/WindowPlacement.h"

namespace {

using qel::ComputeWindowPlacement;
using qel::tFrameMetrics;
using qel::tRect;

constexpr tFrameMetrics kWindowsFrame{23, 8, 8, 3};  // caption, sizing frame x and y, dialog frame
constexpr tFrameMetrics kNoFrame{};

struct tPlacementCase {
  const char* m_pName;
  tRect m_rcWorkArea;
  tFrameMetrics m_Frame;
  tRect m_rcWindow;
  tRect m_rcClient;
};

TEST(WindowPlacement, WindowedOverWorkAreas) {
  const tPlacementCase cases[] = {
      // Fits: 1366 x 768 client plus the frame, centred.
      {"full hd", {0, 0, 1920, 1040}, kWindowsFrame, {269, 116, 1651, 923}, {277, 147, 1643, 915}},
      {"exact without frame", {0, 0, 1366, 768}, kNoFrame, {0, 0, 1366, 768}, {0, 0, 1366, 768}},
      // A panel at the top: measured and centred within the work area, not from the screen's origin.
      {"top panel", {0, 27, 1600, 900}, kWindowsFrame, {109, 60, 1491, 867}, {117, 91, 1483, 859}},
      {"second display", {1920, 0, 3840, 1080}, kNoFrame, {2197, 156, 3563, 924}, {2197, 156, 3563, 924}},
      // Too low: the width candidate is too tall, so the height decides (699 x 1.7786459 = 1243).
      {"laptop 1366x768", {0, 0, 1366, 728}, kWindowsFrame, {53, -5, 1312, 733}, {61, 26, 1304, 725}},
      // Too narrow: the width decides (1018 / 1.7786459 = 572).
      {"narrow 1024x768", {0, 0, 1024, 738}, kWindowsFrame, {-5, 63, 1029, 674}, {3, 94, 1021, 666}},
      {"small without frame", {0, 0, 800, 600}, kNoFrame, {0, 75, 800, 524}, {0, 75, 800, 524}},
  };
  for (const tPlacementCase& c : cases) {
    const qel::tWindowPlacement placement =
        ComputeWindowPlacement(false, c.m_rcWorkArea, {0, 0, 4000, 3000}, c.m_Frame);
    EXPECT_FALSE(placement.m_bFullscreen) << c.m_pName;
    EXPECT_EQ(placement.m_rcWindow, c.m_rcWindow) << c.m_pName;
    EXPECT_EQ(placement.m_rcClient, c.m_rcClient) << c.m_pName;
  }
}

TEST(WindowPlacement, ShrunkClientKeepsTheAspect) {
  for (const tRect& rcWork : {tRect{0, 0, 1280, 720}, tRect{0, 0, 1024, 600}, tRect{0, 0, 640, 480}}) {
    const qel::tWindowPlacement placement = ComputeWindowPlacement(false, rcWork, rcWork, kWindowsFrame);
    const float fAspect = static_cast<float>(placement.m_rcClient.Width()) / placement.m_rcClient.Height();
    EXPECT_NEAR(fAspect, qel::kClientAspect, 0.005f) << rcWork.Width() << "x" << rcWork.Height();
  }
}

TEST(WindowPlacement, FullscreenCoversTheScreenWithoutFrame) {
  const tRect rcScreen{0, 0, 2560, 1440};
  const qel::tWindowPlacement placement =
      ComputeWindowPlacement(true, {0, 0, 2560, 1400}, rcScreen, kWindowsFrame);
  EXPECT_TRUE(placement.m_bFullscreen);
  EXPECT_EQ(placement.m_rcWindow, rcScreen);
  EXPECT_EQ(placement.m_rcClient, rcScreen);
}

}  // namespace
