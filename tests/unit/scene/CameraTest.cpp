/*
 * Checks the arithmetic that links scene, screen and window coordinates, on a 1366 x 768 screen
 * whose centre is (683, 384). Most tests set size, zoom and centre on a plain scene and then
 * convert known points in one or both directions. The window tests call free functions that need
 * no scene. The last test steps the scene's update to follow the zoom over time.
 */
#include <gtest/gtest.h>

#include "game/scene/Camera.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

// With zoom 1 and the camera on the screen's centre, both conversions leave a point as it is.
TEST(CameraTest, AScreenSizedSceneShowsItsCentreAtTheScreenCentre) {
  cPlainScene scene;
  scene.UpdateZoom();
  EXPECT_EQ(scene.GetCamera().GetCentre(), (vec2{683.0f, 384.0f}));
  EXPECT_EQ(scene.SceneToScreen({100.0f, 50.0f}), (vec2{100.0f, 50.0f}));
  EXPECT_EQ(scene.ScreenToScene({100.0f, 50.0f}), (vec2{100.0f, 50.0f}));
}

TEST(CameraTest, TheWorldMapClampsItsCentre) {
  cPlainScene scene;
  scene.SetSceneSize(2808.0f, 768.0f);
  // Half a screen must stay on each side of the centre, so x runs from 683 to 2808 - 683 = 2125.
  // The scene is exactly one screen high, which leaves 384 as the one possible y whatever is
  // asked. 1500.4 shows that the centre is brought to a whole number.
  for (const auto& [fAsked, fShown] :
       {std::pair{0.0f, 683.0f}, std::pair{683.0f, 683.0f}, std::pair{1500.4f, 1500.0f},
        std::pair{2125.0f, 2125.0f}, std::pair{5000.0f, 2125.0f}}) {
    scene.SetCameraCentre(fAsked, 900.0f);
    EXPECT_EQ(scene.GetCamera().GetCentre(), (vec2{fShown, 384.0f})) << fAsked;
  }
  // At the right end of the range the scene's far corner meets the screen's far corner: 2808 -
  // 2125 + 683 = 1366.
  scene.SetCameraCentre(2125.0f, 384.0f);
  EXPECT_EQ(scene.SceneToScreen({2808.0f, 768.0f}), (vec2{1366.0f, 768.0f}));
}

struct tZoomCase {
  vec2 m_SceneSize;
  float m_fAsked;
  float m_fZoom;
};

class CameraZoomTest : public ::testing::TestWithParam<tZoomCase> {};

TEST_P(CameraZoomTest, StaysBetweenTheFitValueAndFour) {
  const tZoomCase& c = GetParam();
  cPlainScene scene;
  scene.SetSceneSize(c.m_SceneSize.x, c.m_SceneSize.y);
  scene.SetZoom(c.m_fAsked);
  EXPECT_FLOAT_EQ(scene.GetCamera().GetZoom(), c.m_fZoom);
}

// The lower bound is the smaller of the width and height ratios of screen to scene. For 2808 x 768
// these are 1366 / 2808 (about 0.486) and 1, so 0.5 is accepted and 0.2 is raised to 0.486.
INSTANTIATE_TEST_SUITE_P(Zooms, CameraZoomTest,
                         testing::Values(tZoomCase{{1366.0f, 768.0f}, 0.5f, 1.0f},
                                         tZoomCase{{1366.0f, 768.0f}, 6.0f, 4.0f},
                                         tZoomCase{{1366.0f, 768.0f}, 2.5f, 2.5f},
                                         tZoomCase{{2732.0f, 1536.0f}, 0.1f, 0.5f},
                                         tZoomCase{{2808.0f, 768.0f}, 0.5f, 0.5f},
                                         tZoomCase{{2808.0f, 768.0f}, 0.2f, 1366.0f / 2808.0f},
                                         // A world without extent is read as the screen's size.
                                         tZoomCase{{0.0f, 0.0f}, 0.5f, 1.0f}));

TEST(CameraTest, ZoomedInTheMatrixScalesAroundTheCentre) {
  cPlainScene scene;
  // The zoom goes first: at zoom 2 half the visible width is 341.5, which leaves room for a centre
  // at 500. At zoom 1 a scene of the screen's size has room for 683 alone.
  scene.SetZoom(2.0f);
  scene.SetCameraCentre(500.0f, 300.0f);
  EXPECT_EQ(scene.SceneToScreen({500.0f, 300.0f}), (vec2{683.0f, 384.0f}));
  // (510 - 500) x 2 + 683 = 703 and (290 - 300) x 2 + 384 = 364.
  EXPECT_EQ(scene.SceneToScreen({510.0f, 290.0f}), (vec2{703.0f, 364.0f}));
  EXPECT_EQ(scene.ScreenToScene({703.0f, 364.0f}), (vec2{510.0f, 290.0f}));
  // Only the rectangle's position is converted; its width and height keep their scene values even
  // at zoom 2.
  EXPECT_EQ(scene.SceneRectToScreen({510.0f, 290.0f, 7.0f, 9.0f}), (rect{703.0f, 364.0f, 7.0f, 9.0f}));
}

TEST(CameraTest, TheShakeOffsetMovesTheViewWithoutMovingTheCentre) {
  cPlainScene scene;
  scene.SetZoom(2.0f);
  scene.SetCameraCentre(500.0f, 300.0f);
  scene.SetCameraOffset(4.0f, -2.0f);
  EXPECT_EQ(scene.GetCamera().GetCentre(), (vec2{500.0f, 300.0f}));
  // The offset counts in scene units and is not divided by the zoom: 500 + 4 and 300 - 2 now sit
  // at the screen's centre.
  EXPECT_EQ(scene.SceneToScreen({504.0f, 298.0f}), (vec2{683.0f, 384.0f}));
  EXPECT_EQ(scene.ScreenToScene({683.0f, 384.0f}), (vec2{504.0f, 298.0f}));
}

struct tWindowCase {
  int m_iWidth;
  int m_iHeight;
  vec2 m_Pixel;
  vec2 m_Screen;
};

class WindowToScreenTest : public ::testing::TestWithParam<tWindowCase> {};

TEST_P(WindowToScreenTest, MapsPixelsOntoTheVisibleScreen) {
  const tWindowCase& c = GetParam();
  EXPECT_EQ(WindowToScreenPoint(c.m_Pixel, c.m_iWidth, c.m_iHeight), c.m_Screen);
}

// Window pixels count down from the top and screen units up from the bottom, so pixel y 0 maps to
// 768. A 2732 x 1536 window halves each distance. A 1024 x 768 window shows 1024 of the 1366
// units, so (1366 - 1024) / 2 = 171 are cut off at each side.
INSTANTIATE_TEST_SUITE_P(Windows, WindowToScreenTest,
                         testing::Values(tWindowCase{1366, 768, {0.0f, 0.0f}, {0.0f, 768.0f}},
                                         tWindowCase{1366, 768, {683.0f, 384.0f}, {683.0f, 384.0f}},
                                         tWindowCase{2732, 1536, {1366.0f, 1536.0f}, {683.0f, 0.0f}},
                                         // 4:3 shows x 171 .. 1195.
                                         tWindowCase{1024, 768, {0.0f, 0.0f}, {171.0f, 768.0f}},
                                         tWindowCase{1024, 768, {1024.0f, 768.0f}, {1195.0f, 0.0f}},
                                         // Narrower windows keep the 4:3 range.
                                         tWindowCase{768, 768, {0.0f, 0.0f}, {171.0f, 768.0f}},
                                         // A minimised window points nowhere.
                                         tWindowCase{0, 0, {5.0f, 5.0f}, {0.0f, 0.0f}}));

TEST(CameraTest, ScreenRangeHasBarsOnlyForNarrowWindows) {
  EXPECT_EQ(GetScreenRange(1366, 768).m_fLeft, 0.0f);
  EXPECT_EQ(GetScreenRange(1024, 768).m_fLeft, 171.0f);
  EXPECT_EQ(GetScreenRange(1024, 768).m_fRight, 1195.0f);
  // A window wider than the screen sees past its left edge; just the sign is checked.
  EXPECT_LT(GetScreenRange(1920, 768).m_fLeft, 0.0f);
}

TEST(CameraTest, ZoomEasesTowardsItsTargetWhilePlaying) {
  cPlainScene scene;
  scene.SetTargetZoom(2.0f);
  scene.Update(0.1f);
  EXPECT_EQ(scene.GetCamera().GetZoom(), 1.0f);  // no mode: no update
  scene.SetMode(kModePlay);
  scene.Update(0.1f);
  EXPECT_FLOAT_EQ(scene.GetCamera().GetZoom(), 1.3f);  // 1 + (2 - 1) x 3 x 0.1
  // Each step leaves 0.7 of the remaining distance, so after 200 steps the rest is far below float
  // precision.
  for (int i = 0; i < 200; ++i) scene.Update(0.1f);
  EXPECT_FLOAT_EQ(scene.GetCamera().GetZoom(), 2.0f);
}

}  // namespace
}  // namespace qel::test
