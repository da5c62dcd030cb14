#pragma once
// Sprite areas on one small texture, the application generator at seed 0 and a recorder of the sounds
// played, for the tests of the sprite effects and the level's effect helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/resources/Image.h"
#include "game/scene/AppRandom.h"
#include "tests/support/SpriteAreaLua.h"

namespace qel::test {

class SpriteEffectFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    cImage image(kFormatR8G8B8A8, 8, 8, 1);
    std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
    m_pTexture = cTexture::CreateFromImage("tex", image);
    GetAppRandomSeed() = 0;
    s_vSounds.clear();
  }

  // An area of that many frames at the rate: frame i has the texture rectangle (i / 10, 0, 0.1, 0.5),
  // the offset and the size.
  void DefineArea(const std::string& sName, int iFrames, float fRate, vec2 offset = {10, 5},
                  vec2 size = {20, 40}) {
    std::string sFrames;
    for (int i = 0; i < iFrames; ++i)
      sFrames += "{u = " + std::to_string(i * 0.1) +
                 ", v = 0, cu = 0.1, cv = 0.5, dx = " + std::to_string(offset.x) +
                 ", dy = " + std::to_string(offset.y) + ", w = " + std::to_string(size.x) +
                 ", h = " + std::to_string(size.y) + "},";
    ASSERT_TRUE(m_Lua.Run("area = createTextureInfoEx('" + sName +
                          "')\naddTextureInfoExNodes(area, 'tex', {" + sFrames + "}, " +
                          std::to_string(fRate) + ")\n"));
  }

  // The corners of the quad whose six vertices start at the index: x and y of c0 (bottom-left) and
  // c3 (top-right).
  tFloatRect QuadBox(int iFirst) const {
    const tSpriteVertex* v = m_Batch.GetVertices() + iFirst;
    return {v[0].m_fX, v[0].m_fY, v[5].m_fX - v[0].m_fX, v[5].m_fY - v[0].m_fY};
  }

  static void RecordSound(const std::string& sName) { s_vSounds.push_back(sName); }

  static inline std::vector<std::string> s_vSounds;
  cSpriteAreaLua m_Lua;
  std::shared_ptr<cTexture> m_pTexture;
  cSpriteBatch m_Batch;
};

}  // namespace qel::test
