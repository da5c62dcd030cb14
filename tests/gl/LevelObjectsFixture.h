#pragma once
// The OpenGL device of the virtual screen's size with the atlases of the level objects and of their
// fires loaded as a level loads them, the bundled particle presets, and the checks and the saving of
// a captured picture drawn over grass.
#include <algorithm>
#include <string>

#include "engine/render/Render.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/util/PathValues.h"
#include "game/scene/AppRandom.h"
#include "game/scene/particles/Effect.h"
#include "game/scene/particles/ParticlesLua.h"
#include "tests/gl/AtlasFixture.h"

namespace qel::test {

class GlLevelObjectsFixture : public GlAtlasFixture {
 protected:
  static constexpr int kSceneWidth = kVirtualWidth;  // window and back buffer, pixels
  static constexpr int kSceneHeight = kVirtualHeight;
  static constexpr uint32_t kGrass = 0xFF5E8A4A;

  void SetUp() override {
    StartWithAtlases(
        kSceneWidth, kSceneHeight,
        {"texture/units/crew", "texture/props/buildings", "texture/props/bases", "texture/props/barriers",
         "texture/gui/items", "texture/gui/level_signs", "texture/particles/part_flame",
         "texture/particles/part_smoke", "texture/particles/part_bonus0", "texture/particles/part_bonus1",
         "texture/particles/part_bonus2"});
    m_sSavedStaticPath = g_sStaticPath;
    g_sStaticPath = BRIMWALD_DATA;
    RegisterParticlesLua();
    GetParticlePresets().Clear();
    LoadParticlePresets();
    GetAppRandomSeed() = 0;
  }
  void TearDown() override {
    GetParticlePresets().Clear();
    g_sStaticPath = m_sSavedStaticPath;
    GlAtlasFixture::TearDown();
  }

  // Whether a pixel other than grass lies inside the rectangle, moved down by the rows.
  bool DrawsInside(const rect& frame, int iRowShift = 0) const {
    for (int y = static_cast<int>(frame.y) + 1; y < static_cast<int>(frame.y + frame.h); ++y) {
      for (int x = static_cast<int>(frame.x) + 1; x < static_cast<int>(frame.x + frame.w); ++x) {
        const int iRow = y - iRowShift;
        if (x < 0 || x >= kSceneWidth || iRow < 0 || iRow >= kSceneHeight) continue;
        const tRgb pixel = Pixel(x, iRow);
        if (pixel.r != 0x5E || pixel.g != 0x8A || pixel.b != 0x4A) return true;
      }
    }
    return false;
  }

  // The captured picture as a PNG file.
  void SaveFrame(const std::string& sPath) const {
    cImage shot(tPixelFormat::kFormatR8G8B8, kSceneWidth, kSceneHeight, 1);
    std::copy(m_vFrame.begin(), m_vFrame.end(), shot.GetLevel(0));
    EXPECT_EQ(cDataManager::WritePNG(shot, cPath(sPath)), kReadDone) << sPath;
  }

  std::string m_sSavedStaticPath;
};

}  // namespace qel::test
