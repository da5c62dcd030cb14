/*
 * Checks the signed bar width and the pixel band for a table of window sizes, running both
 * functions on each row. The bar is positive for a window narrower than the picture and negative
 * for a wider one.
 */
#include <gtest/gtest.h>

#include "game/shell/WidescreenBars.h"

namespace {

struct tBarCase {
  float m_fWidth, m_fHeight;
  int m_iBar;
  float m_fBand;
};

class WidescreenBarsTest : public ::testing::TestWithParam<tBarCase> {};

// For 2560x1080, the width at height 768 is 1820.4, so the bar is (1366 - 1820.4) / 2, or -227,
// and the band 227 * 1080 / 768 = 319.21875.
TEST_P(WidescreenBarsTest, BandsOnlyBesideAWiderWindow) {
  const tBarCase& test = GetParam();
  EXPECT_EQ(WidescreenBarWidth(test.m_fWidth, test.m_fHeight), test.m_iBar);
  EXPECT_FLOAT_EQ(WidescreenBandPixels(test.m_fWidth, test.m_fHeight), test.m_fBand);
}

INSTANTIATE_TEST_SUITE_P(Windows, WidescreenBarsTest,
                         ::testing::Values(tBarCase{1366, 768, 0, 0},               // the picture's own shape
                                           tBarCase{1024, 768, 171, 0},             // narrower: no band
                                           tBarCase{2560, 1080, -227, 319.21875f},  // 21:9
                                           tBarCase{1920, 1080, 0, 0},              // 16:9 rounds to no band
                                           tBarCase{3840, 768, -1237, 1237},        // twice as wide and more
                                           tBarCase{1920, 0, 0, 0},                 // minimised
                                           tBarCase{0, 0, 0, 0}));

}  // namespace
