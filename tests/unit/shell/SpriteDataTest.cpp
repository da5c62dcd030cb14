// The game's built atlases load with their descriptions into the sprite areas the objects use:
// every frame lies on the picture and is trimmed to its painted pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "engine/render/TextureFiles.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/script/Script.h"
#include "game/shell/SpriteAreaLua.h"
#include "game/scene/SpriteAreas.h"
#include "tests/support/RecordingLog.h"

namespace qel::test {
namespace {

// What one sprite area must contain. In the tables below, areas with a single frame have a frame
// rate of 0.
struct tAreaCase {
  const char* m_pArea;
  int m_iFrames;
  float m_fFrameRate;
  int m_iHitPoints;
  uint32_t m_uMarker;
};

class SpriteDataTest : public ::testing::Test {
 protected:
  // The script has to exist before functions can be registered in it. The areas are cleared so
  // that only those from the texture loaded by the test can be found.
  void SetUp() override {
    ASSERT_TRUE(CreateScript());
    RegisterSpriteAreaFunctions(g_pLuaState);
    GetSpriteAreas().Clear();
  }
  void TearDown() override {
    DestroyScript();
    // Areas go before the texture map, since their descriptions point to textures.
    GetSpriteAreas().Clear();
    ClearTextureMap();
  }

  // Whether a painted pixel lies on the row or column of the picture (rows from the top).
  static bool PaintedLine(const cImage& image, int x0, int y0, int dx, int dy, int iLength) {
    // Takes iLength steps of (dx, dy) from the start, so (1, 0) follows a row and (0, 1) a column.
    // The coordinates are not checked here; the caller must keep them inside the picture.
    for (int i = 0; i < iLength; ++i) {
      const int x = x0 + i * dx, y = y0 + i * dy;
      // Pixels take four bytes, with alpha last. In a picture 100 wide, pixel (3, 2) has its alpha
      // at (2 * 100 + 3) * 4 + 3 = 815.
      if (image.GetLevel(0)[(static_cast<size_t>(y) * image.GetWidth() + x) * 4 + 3] != 0) return true;
    }
    return false;
  }

  // Loading the texture also runs its description, which fills the sprite areas. The PNG is read a
  // second time on its own to get at the pixels, and each frame is then compared with them.
  void CheckAreas(const std::string& sTexture, std::initializer_list<tAreaCase> cases) {
    const std::string sPath = std::string(BRIMWALD_DATA) + "/" + sTexture;
    ASSERT_EQ(LoadTextureFile(cPath(sPath), false), kReadDone) << sPath;
    cImage image;
    ASSERT_EQ(cDataManager::ReadPNG(&image, cPath(sPath + ".png")), kReadDone);
    // PaintedLine relies on four bytes per pixel with alpha in the last.
    ASSERT_EQ(image.GetFormatId(), kFormatR8G8B8A8);
    const int W = image.GetWidth(), H = image.GetHeight();
    for (const tAreaCase& c : cases) {
      const tSpriteInfoEx view = GetSpriteAreas().GetSpriteInfoEx(c.m_pArea, false);
      ASSERT_NE(view.m_pTexture, nullptr) << c.m_pArea;
      EXPECT_EQ(view.m_iFrameCount, c.m_iFrames) << c.m_pArea;
      // Exact comparison works because rates such as 12 and 10 have exact float values.
      EXPECT_EQ(view.m_fFrameRate, c.m_fFrameRate) << c.m_pArea;
      EXPECT_EQ(view.m_iHitCount, c.m_iHitPoints) << c.m_pArea;
      // Fatal, because the next line reads the first marker.
      ASSERT_EQ(view.m_iMarkerCount, 1) << c.m_pArea;
      EXPECT_EQ(view.m_pMarkerIds[0], c.m_uMarker) << c.m_pArea;
      for (int i = 0; i < view.m_iFrameCount; ++i) {
        // Frames are stored as fractions of the picture: 0.25 in a picture 256 wide is pixel 64.
        const rect& uv = view.m_pFrames[i];
        const vec2 size = view.m_pSizes[i];
        // Pixels of the frame, rows from the top: v counts from the bottom of the picture.
        const int x = static_cast<int>(uv.x * W), w = static_cast<int>(uv.w * W),
                  h = static_cast<int>(uv.h * H);
        // Turns the bottom-up v into a top-down row. With H = 256, a frame starting at 64 from the
        // bottom and 32 high has its top row at 256 - 64 - 32 = 160.
        const int y = H - static_cast<int>(uv.y * H) - h;
        // Must stop the check on failure, since the pixel lookups below would otherwise leave the
        // picture.
        ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= W && y + h <= H && w > 0 && h > 0) << c.m_pArea << " " << i;
        EXPECT_EQ(size, (vec2{static_cast<float>(w), static_cast<float>(h)})) << c.m_pArea << " " << i;
        // Top row, bottom row, left column and right column each need a pixel that is not fully
        // transparent; an empty one could have been cut off.
        EXPECT_TRUE(PaintedLine(image, x, y, 1, 0, w) && PaintedLine(image, x, y + h - 1, 1, 0, w) &&
                    PaintedLine(image, x, y, 0, 1, h) && PaintedLine(image, x + w - 1, y, 0, 1, h))
            << c.m_pArea << " frame " << i << " is not trimmed to its pixels";
        // The object's position lies inside the frame.
        EXPECT_TRUE(view.m_pOffsets[i].x > 0 && view.m_pOffsets[i].x < size.x && view.m_pOffsets[i].y > 0 &&
                    view.m_pOffsets[i].y < size.y)
            << c.m_pArea << " " << i;
      }
    }
  }

  // As a member it is in place before SetUp and lasts until after TearDown.
  cScopedRecordingLog m_Log;
};

TEST_F(SpriteDataTest, TheCrewWalksAndStandsInEightHeadings) {
  CheckAreas("texture/units/crew", {
                                       {"crew_walk_0", 8, 12.0f, 5, 0xFF0000FF},
                                       {"crew_walk_1", 8, 12.0f, 5, 0xFF0000FF},
                                       {"crew_walk_2", 8, 12.0f, 5, 0xFF0000FF},
                                       {"crew_walk_3", 8, 12.0f, 5, 0xFF0000FF},
                                       {"crew_walk_4", 8, 12.0f, 5, 0xFF0000FF},
                                       {"crew_walk_5", 8, 12.0f, 5, 0xFF0000FF},
                                       {"crew_walk_6", 8, 12.0f, 5, 0xFF0000FF},
                                       {"crew_walk_7", 8, 12.0f, 5, 0xFF0000FF},
                                       {"crew_idle_0", 1, 0.0f, 5, 0xFF0000FF},
                                       {"crew_idle_6", 1, 0.0f, 5, 0xFF0000FF},
                                   });
  // Heading 2 faces north: the figure is wider than deep, heading 0 the other way round.
  const tSpriteInfoEx east = GetSpriteAreas().GetSpriteInfoEx("crew_idle_0", false);
  const tSpriteInfoEx north = GetSpriteAreas().GetSpriteInfoEx("crew_idle_2", false);
  EXPECT_LT(east.m_pSizes[0].x, east.m_pSizes[0].y);
  EXPECT_GT(north.m_pSizes[0].x, north.m_pSizes[0].y);
}

TEST_F(SpriteDataTest, PropsHaveTheirRedApproachPointsBelowThem) {
  CheckAreas("texture/props/props",
             {{"prop_cone", 1, 0.0f, 5, 0xFFFF0000}, {"prop_beacon", 10, 10.0f, 5, 0xFFFF0000}});
  // A negative y lies below the object's position, as y grows upwards.
  for (const char* pArea : {"prop_cone", "prop_beacon"}) {
    EXPECT_LT(GetSpriteAreas().GetSpriteInfoEx(pArea, false).m_pMarkerPoints[0].y, 0.0f) << pArea;
  }
}

}  // namespace
}  // namespace qel::test
