// The flash pass of a scene object on the renderer: the batch is drawn and emptied before and
// after the additive pass, so nothing is drawn twice.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/Texture.h"
#include "engine/resources/Image.h"
#include "game/scene/Object.h"
#include "tests/support/ObjectScene.h"
#include "tests/support/SpriteAreaLua.h"
#include "tests/unit/render/RenderFixture.h"

namespace qel::test {
namespace {

class ObjectFlashTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    StartDevice();
    g_pRender->Begin2D(kVirtualWidth, kVirtualHeight, true);
    cImage image(kFormatR8G8B8A8, 4, 4, 1);
    std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
    m_pTexture = cTexture::CreateFromImage("tex", image);
    ASSERT_TRUE(m_Lua.Run(
        "addTextureInfoExNodes(createTextureInfoEx('one'), 'tex', {{cu = 1, cv = 1, w = 4, h = 4}}, 0)"));
  }
  void TearDown() override {
    m_pTexture.reset();
    ClearTextureMap();
    RenderFixture::TearDown();
  }

  int TrianglesSince(size_t uMark, int* pCalls) const {
    int iTriangles = 0;
    *pCalls = 0;
    for (const tDeviceCall& call : CallsSince(uMark)) {
      if (call.m_eKind != kCallDrawTriangleList) continue;
      ++*pCalls;
      iTriangles += static_cast<int>(call.m_aArgs[0]);
    }
    return iTriangles;
  }

  cSpriteAreaLua m_Lua;
  std::shared_ptr<cTexture> m_pTexture;
  cObjectScene m_Scene;
};

TEST_F(ObjectFlashTest, FlashDrawsTheFrameOnceMoreAdditively) {
  cObject object(&m_Scene);
  ASSERT_TRUE(object.AddSprite("still", "one"));
  object.SetAnimation("still", 0);
  const size_t uMark = Mark();
  int iCalls = 0;
  object.Draw();
  EXPECT_EQ(TrianglesSince(uMark, &iCalls), 0);  // without flash the scene flushes
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 6);

  m_Scene.m_Batch.Clear();
  object.SetFlash(0.5f);
  const size_t uFlash = Mark();
  object.Draw();
  EXPECT_EQ(TrianglesSince(uFlash, &iCalls), 4);  // the frame, then its flash: two triangles each
  EXPECT_EQ(iCalls, 2);
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 0);
}

}  // namespace
}  // namespace qel::test
