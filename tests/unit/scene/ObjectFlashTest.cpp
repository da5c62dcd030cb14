// The flash pass of a scene object on the renderer: the batch is drawn and emptied before and
// after the additive pass, so nothing is drawn twice.
#include <gtest/gtest.h>

#include "game/scene/Object.h"
#include "tests/support/ObjectScene.h"
#include "tests/support/SpriteAreaLua.h"
#include "tests/unit/render/BatchFixture.h"

namespace qel::test {
namespace {

class ObjectFlashTest : public BatchFixture {
 protected:
  void SetUp() override {
    BatchFixture::SetUp();
    ASSERT_TRUE(m_Lua.Run(
        "addTextureInfoExNodes(createTextureInfoEx('one'), 'a', {{cu = 1, cv = 1, w = 4, h = 4}}, 0)"));
  }

  cSpriteAreaLua m_Lua;
  cObjectScene m_Scene;
};

TEST_F(ObjectFlashTest, FlashDrawsTheFrameOnceMoreAdditively) {
  cObject object(&m_Scene);
  ASSERT_TRUE(object.AddSprite("still", "one"));
  object.SetAnimation("still", 0);
  const size_t uMark = Mark();
  object.Draw();
  EXPECT_EQ(DrawCalls(uMark), 0);  // without flash the scene flushes
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 6);

  m_Scene.m_Batch.Clear();
  object.SetFlash(0.5f);
  const size_t uFlash = Mark();
  object.Draw();
  EXPECT_EQ(Triangles(uFlash), 4);  // the frame, then its flash: two triangles each
  EXPECT_EQ(DrawCalls(uFlash), 2);
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 0);
}

}  // namespace
}  // namespace qel::test
