#pragma once
// An OpenGL device with some of the bundled atlases loaded as the game loads them: their pictures and
// their sprite descriptions (the sprite areas), for tests that draw the game's own art.
#include <initializer_list>
#include <string>

#include "engine/render/Texture.h"
#include "engine/render/TextureFiles.h"
#include "engine/resources/DataManager.h"
#include "engine/script/Script.h"
#include "game/shell/SpriteAreaLua.h"
#include "game/scene/SpriteAreas.h"
#include "tests/gl/GlFixture.h"

namespace qel::test {

class GlAtlasFixture : public GlFixture {
 protected:
  // The device of that size, then each texture ("texture/units/crew") from the bundled data.
  void StartWithAtlases(int iWidth, int iHeight, std::initializer_list<const char*> lTextures) {
    StartDevice(iWidth, iHeight);
    ASSERT_TRUE(CreateScript());
    RegisterSpriteAreaFunctions(g_pLuaState);
    GetSpriteAreas().Clear();
    for (const char* pTexture : lTextures) {
      ASSERT_EQ(LoadTextureFile(cPath(std::string(BRIMWALD_DATA) + "/" + pTexture), false), kReadDone)
          << pTexture;
    }
  }
  void TearDown() override {
    DestroyScript();
    GetSpriteAreas().Clear();
    ClearTextureMap();
    GlFixture::TearDown();
  }
};

}  // namespace qel::test
