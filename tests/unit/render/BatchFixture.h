/*
 * Lets a test fill m_Batch with quads and then judge the drawing by the device calls recorded
 * since a mark. The device has to be started before Begin2D and the textures are made.
 */
#pragma once
// A sprite batch over the renderer on a recording device, in 2-D, with two small textures.
#include <cstring>
#include <memory>

#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/resources/Image.h"
#include "tests/unit/render/RenderFixture.h"

namespace qel::test {

class BatchFixture : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    StartDevice();
    g_pRender->Begin2D(kVirtualWidth, kVirtualHeight, true);
    m_pA = MakeTexture("a");
    m_pB = MakeTexture("b");
  }

  // Drops the map's and the fixture's references before the base class tears down. m_Batch
  // outlives this, so it must not be drawn afterwards.
  void TearDown() override {
    ClearTextureMap();
    m_pA.reset();
    m_pB.reset();
    RenderFixture::TearDown();
  }

  static std::shared_ptr<cTexture> MakeTexture(const std::string& sName) {
    cImage image(kFormatR8G8B8A8, 2, 2, 1);
    std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
    return cTexture::CreateFromImage(sName, image);
  }

  // x starts again at 0 after 999, so large counts stay within a bounded strip.
  void AddQuads(int iCount, const cTexture* pTexture) {
    for (int i = 0; i < iCount; ++i)
      m_Batch.AddQuad(pTexture, kWholeTexture, {float(i % 1000), 0, 32, 32}, ~0u);
  }

  // Draw calls and triangles drawn since a mark.
  int DrawCalls(size_t uMark) const { return CountSince(uMark, kCallDrawTriangleList); }
  // Sums the first argument of each draw call: calls of 2 and 4 triangles give 6.
  int Triangles(size_t uMark) const {
    int iTriangles = 0;
    for (const tDeviceCall& call : CallsSince(uMark))
      if (call.m_eKind == kCallDrawTriangleList) iTriangles += static_cast<int>(call.m_aArgs[0]);
    return iTriangles;
  }

  std::shared_ptr<cTexture> m_pA;
  std::shared_ptr<cTexture> m_pB;
  cSpriteBatch m_Batch;
};

}  // namespace qel::test
