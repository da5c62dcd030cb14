// The state caches: what reaches the device, and only once.
#include "tests/unit/render/RenderFixture.h"

namespace qel::test {
namespace {

class RenderState : public RenderFixture {
 protected:
  void SetUp() override {
    // The base has to run first, because StartDevice uses the renderer and device system it makes.
    // Tests here therefore begin with the defaults already applied.
    RenderFixture::SetUp();
    StartDevice();
  }
};

TEST_F(RenderState, RepeatedStatesAreNotSentAgain) {
  tDeviceTexture* pTexture = g_pRender->CreateTexture(4, 4, kFormatA8R8G8B8, 1, kAddressClamp);
  // Run twice with the same values: the first run fills the caches, the second should find each
  // state already set.
  const auto setEverything = [&] {
    g_pRender->Begin2D(1366, 768, true);
    g_pRender->SetBlendMode(1, 0.05f);
    g_pRender->SetTexture(pTexture);
    g_pRender->SetTextureFactor(0x80FF0000);
    g_pRender->SetMaterialColor(1, 0.5f, 0.25f, 1);
  };
  size_t uMark = Mark();
  setEverything();
  // Guards the check below, which would also pass if nothing were ever sent.
  EXPECT_GT(CallsSince(uMark).size(), 10u);
  uMark = Mark();
  setEverything();
  // The description is evaluated only on failure, when there is a first call to describe.
  EXPECT_TRUE(CallsSince(uMark).empty()) << DescribeCall(CallsSince(uMark).front());
  g_pRender->ReleaseTexture(pTexture);
}

TEST_F(RenderState, OneStateChangeSendsOneCall) {
  g_pRender->SetBlendMode(1, 0.0f);
  const size_t uMark = Mark();
  g_pRender->SetBlendMode(2, 0.0f);
  const auto calls = CallsSince(uMark);
  // One call for each state that differs: modes 1 and 2 share blending on and the same operation,
  // so just the two factors are sent.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].m_aArgs[0], kRsSrcBlend);
  EXPECT_EQ(calls[0].m_aArgs[1], kBlendOne);
  EXPECT_EQ(calls[1].m_aArgs[0], kRsDestBlend);
  EXPECT_EQ(calls[1].m_aArgs[1], kBlendOne);
}

TEST_F(RenderState, SoftwareDefaultsSendTheNextStateAgain) {
  g_pRender->SetBlendMode(1, 0.0f);
  // Makes the renderer forget the cached blend states, so the same mode is sent once more although
  // nothing changed in between.
  g_pRender->SetSoftwareDefaults();
  const size_t uMark = Mark();
  g_pRender->SetBlendMode(1, 0.0f);
  EXPECT_EQ(CountSince(uMark, kCallSetRenderState), 3);  // enable, source, destination
}

// One call of SetBlendMode and the device states expected after it. The factors count only while
// blending is on, the reference only while the alpha test is on.
struct tBlendCase {
  int m_iMode;
  float m_fReference;
  uint32_t m_uBlending;
  uint32_t m_uSource;
  uint32_t m_uDestination;
  uint32_t m_uAlphaTest;
  uint32_t m_uAlphaRef;
};

TEST_F(RenderState, BlendModeTable) {
  // The reference is scaled to 0..255 and cut: 0.5 gives 127.5, so 127, and 0.05 gives 12.75, so
  // 12. A reference of 0 turns the alpha test off. Modes 0 and 3 blend nothing, but can still test
  // alpha.
  const tBlendCase aCases[] = {
      {1, 0.0f, 1, kBlendSrcAlpha, kBlendInvSrcAlpha, 0, 0},
      {2, 0.5f, 1, kBlendOne, kBlendOne, 1, 127},
      {1, 0.05f, 1, kBlendSrcAlpha, kBlendInvSrcAlpha, 1, 12},
      {0, 0.0f, 0, kBlendOne, kBlendOne, 0, 12},  // off keeps the last factors
      {3, 1.0f, 0, kBlendOne, kBlendOne, 1, 255},
      {2, 7.0f, 1, kBlendOne, kBlendOne, 1, 255},  // references above 1 are cut to 255
  };
  for (const tBlendCase& c : aCases) {
    // The rows run in order on one device, so each starts from the states the row before left in
    // the caches.
    g_pRender->SetBlendMode(c.m_iMode, c.m_fReference);
    SCOPED_TRACE(c.m_iMode);
    EXPECT_EQ(m_pDevice->GetRenderState(kRsAlphaBlendEnable), c.m_uBlending);
    if (c.m_uBlending) {
      EXPECT_EQ(m_pDevice->GetRenderState(kRsSrcBlend), c.m_uSource);
      EXPECT_EQ(m_pDevice->GetRenderState(kRsDestBlend), c.m_uDestination);
      EXPECT_EQ(m_pDevice->GetRenderState(kRsBlendOp), kBlendOpAdd);
    }
    EXPECT_EQ(m_pDevice->GetRenderState(kRsAlphaTestEnable), c.m_uAlphaTest);
    if (c.m_uAlphaTest) {
      // Strictly greater: a pixel whose alpha equals the reference is rejected.
      EXPECT_EQ(m_pDevice->GetRenderState(kRsAlphaFunc), kCmpGreater);
      EXPECT_EQ(m_pDevice->GetRenderState(kRsAlphaRef), c.m_uAlphaRef);
    }
  }
}

TEST_F(RenderState, ZeroFactorTurnsBlendingOff) {
  g_pRender->SetBlend(kBlendSrcAlpha, kBlendInvSrcAlpha);
  EXPECT_EQ(m_pDevice->GetRenderState(kRsAlphaBlendEnable), 1u);
  // Direct3D's blend factors start at 1, which leaves 0 free to mean no blending.
  g_pRender->SetBlend(kBlendSrcAlpha, 0);
  EXPECT_EQ(m_pDevice->GetRenderState(kRsAlphaBlendEnable), 0u);
}

// A factor as 0xAARRGGBB and the second arguments expected for colour and alpha. The first
// argument is the texture in both, and the two are multiplied.
struct tFactorCase {
  uint32_t m_uFactor;
  uint32_t m_uColourArg2;
  uint32_t m_uAlphaArg2;
};

TEST_F(RenderState, TextureFactorTable) {
  // Colour and alpha are decided apart. RGB other than FFFFFF brings the factor into the colour,
  // alpha other than FF brings it into the alpha: 0x80804020 needs both, 0x80FFFFFF just the
  // alpha.
  const tFactorCase aCases[] = {
      {0xFF804020, kTaTFactor, kTaCurrent},  // opaque: colour x factor
      {0x80804020, kTaTFactor, kTaTFactor},  // translucent and tinted: both x factor
      {0x80FFFFFF, kTaCurrent, kTaTFactor},  // translucent white: alpha x factor only
      {0xFFFFFFFF, kTaCurrent, kTaCurrent},  // plain
      {0x00FFFFFF, kTaCurrent, kTaTFactor},
  };
  for (const tFactorCase& c : aCases) {
    SCOPED_TRACE(c.m_uFactor);
    g_pRender->SetTextureFactor(c.m_uFactor);
    EXPECT_EQ(m_pDevice->GetStageState(0, kTssColorOp), kTopModulate);
    EXPECT_EQ(m_pDevice->GetStageState(0, kTssColorArg1), kTaTexture);
    EXPECT_EQ(m_pDevice->GetStageState(0, kTssColorArg2), c.m_uColourArg2);
    EXPECT_EQ(m_pDevice->GetStageState(0, kTssAlphaOp), kTopModulate);
    EXPECT_EQ(m_pDevice->GetStageState(0, kTssAlphaArg1), kTaTexture);
    EXPECT_EQ(m_pDevice->GetStageState(0, kTssAlphaArg2), c.m_uAlphaArg2);
  }
  // The last row's factor. It had to be sent because its alpha of 0 is used, even though its
  // colour is white.
  EXPECT_EQ(m_pDevice->GetRenderState(kRsTextureFactor), 0x00FFFFFFu);
}

TEST_F(RenderState, PlainFactorDoesNotSendTheFactor) {
  const size_t uMark = Mark();
  g_pRender->SetTextureFactor(0xFFFFFFFF);
  // White at full alpha changes nothing in a multiplication, so the stage reads the current colour
  // and the factor is not needed. The defaults already have the stage set that way, hence no call.
  EXPECT_TRUE(CallsSince(uMark).empty());
}

TEST_F(RenderState, TextureFiltersAndAddressModes) {
  tDeviceTexture* pPlain = g_pRender->CreateTexture(8, 8, kFormatA8R8G8B8, 1, kAddressClamp);
  // 0 levels asks for the full mipmap chain: 8, 4, 2 and 1 pixels make the four levels checked
  // below. The default filter follows from this choice too.
  tDeviceTexture* pMipmapped = g_pRender->CreateTexture(8, 8, kFormatA8R8G8B8, 0, kAddressWrap);
  ASSERT_EQ(pPlain->m_iFilter, kFilterKindLinear);
  ASSERT_EQ(pMipmapped->m_iFilter, kFilterKindMipPoint);
  EXPECT_EQ(pMipmapped->m_pTexture->GetLevelCount(), 4);

  g_pRender->SetTexture(pPlain);
  EXPECT_EQ(m_pDevice->GetTexture(0), pPlain->m_pTexture);
  EXPECT_EQ(m_pDevice->GetStageState(0, kTssMinFilter), kFilterLinear);
  EXPECT_EQ(m_pDevice->GetStageState(0, kTssMagFilter), kFilterLinear);
  EXPECT_EQ(m_pDevice->GetStageState(0, kTssMipFilter), kFilterNone);
  EXPECT_EQ(m_pDevice->GetStageState(0, kTssAddressU), kAddressClamp);
  EXPECT_EQ(m_pDevice->GetStageState(0, kTssAddressW), kAddressClamp);

  const size_t uMark = Mark();
  g_pRender->SetTexture(pMipmapped);
  EXPECT_EQ(m_pDevice->GetStageState(0, kTssMipFilter), kFilterPoint);
  EXPECT_EQ(m_pDevice->GetStageState(0, kTssAddressV), kAddressWrap);
  // Both textures use linear minifying and magnifying filters, so those two states are not sent
  // again.
  EXPECT_EQ(CallsSince(uMark).size(), 5u);  // the binding, the mipmap filter, three address modes

  // The filter belongs to the texture and is read when it is set. Setting the texture already
  // bound therefore still has to bring the stage up to date.
  pMipmapped->m_iFilter = kFilterKindTrilinear;
  g_pRender->SetTexture(pMipmapped);
  EXPECT_EQ(m_pDevice->GetStageState(0, kTssMipFilter), kFilterLinear);
  pMipmapped->m_iFilter = kFilterKindPoint;
  g_pRender->SetTexture(pMipmapped);
  EXPECT_EQ(m_pDevice->GetStageState(0, kTssMinFilter), kFilterPoint);

  g_pRender->SetTexture(nullptr);
  EXPECT_EQ(m_pDevice->GetTexture(0), nullptr);
  const size_t uUnbound = Mark();
  // Unbinding is cached as well: the second null matches what the stage already holds.
  g_pRender->SetTexture(nullptr);
  EXPECT_TRUE(CallsSince(uUnbound).empty());
  g_pRender->ReleaseTexture(pPlain);
  g_pRender->ReleaseTexture(pMipmapped);
}

// A released texture must leave the stage cache, or a new texture at the same address would never be
// bound: the cache is seen empty when unbinding sends nothing.
TEST_F(RenderState, ReleasedTextureLeavesTheCache) {
  tDeviceTexture* pTexture = g_pRender->CreateTexture(4, 4, kFormatA8R8G8B8, 1, kAddressWrap);
  g_pRender->SetTexture(pTexture);
  // Released while still bound, so the renderer has to unbind it from the device as well as forget
  // it.
  g_pRender->ReleaseTexture(pTexture);
  EXPECT_EQ(m_pDevice->GetTexture(0), nullptr);
  const size_t uMark = Mark();
  g_pRender->SetTexture(nullptr);
  EXPECT_TRUE(CallsSince(uMark).empty());
}

TEST_F(RenderState, VertexFormat) {
  size_t uMark = Mark();
  g_pRender->SetVertexFormat(kSpriteVertexFormat);
  g_pRender->SetVertexFormat(kSpriteVertexFormat);
  // The second, equal format is stopped by the cache.
  ASSERT_EQ(CountSince(uMark, kCallSetVertexFormat), 1);
  EXPECT_EQ(m_pDevice->GetVertexFormat(), kFvfPosition | kFvfDiffuse | FvfTexCoords(2));
  // 12 bytes of position, 4 of diffuse colour and 8 for two texture coordinates.
  EXPECT_EQ(kSpriteVertexFormat.GetSize(), 24);

  // An empty format only forgets the cache, so the next format is sent again.
  uMark = Mark();
  g_pRender->SetVertexFormat(tVertexFormat());
  EXPECT_TRUE(CallsSince(uMark).empty());
  g_pRender->SetVertexFormat(kSpriteVertexFormat);
  EXPECT_EQ(CountSince(uMark, kCallSetVertexFormat), 1);

  const tVertexFormat full{true, true, true, 4};
  // The 4 counts floats of texture coordinates, which give the final 16 bytes; the total is 44.
  EXPECT_EQ(full.GetSize(), 12 + 12 + 4 + 16);
}

TEST_F(RenderState, DrawingCountsAndLogsEmptyDraws) {
  // 18 vertices of six floats. Six floats are 24 bytes, the size of the sprite format and the
  // stride expected below.
  const float aVertices[18 * 6] = {};
  // Must precede the draws, which take their stride from the current format.
  g_pRender->SetVertexFormat(kSpriteVertexFormat);
  g_pRender->ResetFrameCounters();
  g_pRender->DrawPrimitives(2, 6, aVertices);
  tDeviceTexture* pTexture = g_pRender->CreateTexture(4, 4, kFormatA8R8G8B8, 1, kAddressWrap);
  g_pRender->DrawTextured(pTexture, 4, 12, aVertices);
  EXPECT_EQ(m_pDevice->GetTexture(0), pTexture->m_pTexture);
  EXPECT_EQ(g_pRender->GetFrameCounters().m_iDrawCalls, 2);
  // Two triangles from 6 vertices and four from 12 give 6 primitives and 18 vertices.
  EXPECT_EQ(g_pRender->GetFrameCounters().m_iPrimitives, 6);
  EXPECT_EQ(g_pRender->GetFrameCounters().m_iVertices, 18);
  EXPECT_EQ(m_pLog->back().m_aArgs[1], 24u);  // stride of the sprite vertex

  const size_t uMark = Mark();
  // No triangles, no vertices and no data: each is refused and logged before the device is called.
  g_pRender->DrawPrimitives(0, 6, aVertices);
  g_pRender->DrawPrimitives(2, 0, aVertices);
  g_pRender->DrawPrimitives(2, 6, nullptr);
  EXPECT_EQ(CountSince(uMark, kCallDrawTriangleList), 0);
  EXPECT_EQ(m_Log->Count("cRender", "Trying to draw empty primitive."), 3);

  // More triangles than vertices: only the triangles the vertices hold are drawn.
  g_pRender->DrawPrimitives(9, 6, aVertices);
  // Nine are asked for, but 6 vertices at three to a triangle hold two.
  EXPECT_EQ(m_pLog->back().m_aArgs[0], 2u);

  // The snapshot has to come before the reset, which would otherwise wipe the finished frame's
  // numbers.
  g_pRender->SnapshotFrameCounters();
  g_pRender->ResetFrameCounters();
  // Two full draws and the shortened one; the three refused draws were not counted.
  EXPECT_EQ(g_pRender->GetLastFrameCounters().m_iDrawCalls, 3);
  EXPECT_EQ(g_pRender->GetFrameCounters().m_iDrawCalls, 0);
  g_pRender->ReleaseTexture(pTexture);
}

TEST_F(RenderState, FailedDrawIsLoggedAndCounted) {
  const float aVertices[18] = {};
  g_pRender->SetVertexFormat(kSpriteVertexFormat);
  m_pDevice->FailCalls(kCallDrawTriangleList, kDeviceFailed);
  g_pRender->ResetFrameCounters();
  g_pRender->DrawPrimitives(1, 3, aVertices);
  EXPECT_EQ(m_Log->Count("cRender", "DrawPrimitives. DIP return code: 0x%08X"), 1);
  // The draw is counted because it reached the device, whatever the device answered.
  EXPECT_EQ(g_pRender->GetFrameCounters().m_iDrawCalls, 1);
}

TEST_F(RenderState, ClearUsesTheClearColour) {
  g_pRender->SetClearColor(0xFF003F3F);
  g_pRender->Clear();
  EXPECT_EQ(m_pLog->back().m_eKind, kCallClear);
  // The target flag alone: the depth buffer is not cleared.
  EXPECT_EQ(m_pLog->back().m_aArgs[0], kClearTarget);
  EXPECT_EQ(m_pLog->back().m_aArgs[1], 0xFF003F3Fu);
  EXPECT_EQ(m_pLog->back().m_fValue, 1.0f);
  g_pRender->Clear(1.0f, 0.5f, 0.0f, 1.0f);
  // Arguments come as red, green, blue, alpha and are packed as 0xAARRGGBB. Half of 255 is 127.5,
  // cut to 7F.
  EXPECT_EQ(m_pLog->back().m_aArgs[1], 0xFFFF7F00u);
  // A clear with its own colour also replaces the stored one, so a later Clear() without arguments
  // uses it.
  EXPECT_EQ(g_pRender->GetClearColor(), 0xFFFF7F00u);
}

TEST_F(RenderState, MaterialColour) {
  g_pRender->SetMaterialColor(0.25f, 0.5f, 0.75f, 0.5f);
  const tMaterial& material = m_pDevice->GetMaterial();
  // The colour goes into the emissive part, which needs no light to show. Alpha is also written to
  // the diffuse part, since Direct3D lighting takes its alpha from there.
  EXPECT_EQ(material.m_aEmissive[0], 0.25f);
  EXPECT_EQ(material.m_aEmissive[2], 0.75f);
  EXPECT_EQ(material.m_aEmissive[3], 0.5f);
  EXPECT_EQ(material.m_aDiffuse[3], 0.5f);
  EXPECT_EQ(material.m_aDiffuse[0], 0.0f);
  EXPECT_EQ(material.m_aAmbient[0], 0.0f);
}

TEST_F(RenderState, CaptureGivesRowsFromTheBottom) {
  g_pRender->SetClearColor(0xFF102030);
  g_pRender->Clear();
  // Viewports count from the bottom, so y 0 and height 1 limit the next clear to the lowest row;
  // the rest keeps the first colour.
  g_pRender->SetViewport(0, 0, 1366, 1);  // the bottom row
  g_pRender->SetClearColor(0xFFA0B0C0);
  g_pRender->Clear();
  // The capture reads the front buffer, so the image has to be presented first.
  g_pRender->SwapBuffers();

  tPixelRect rect;
  std::vector<uint8_t> vRgb;
  ASSERT_TRUE(g_pRender->CaptureFrontBuffer(rect, vRgb));
  EXPECT_EQ(rect, (tPixelRect{0, 0, 1366, 768}));
  // Three bytes a pixel with no padding between rows.
  ASSERT_EQ(vRgb.size(), 1366u * 768u * 3u);
  // The lower left pixel comes first, in the order red, green, blue and without alpha; the last
  // three bytes are the upper right pixel.
  EXPECT_EQ(std::vector<uint8_t>(vRgb.begin(), vRgb.begin() + 3), (std::vector<uint8_t>{0xA0, 0xB0, 0xC0}));
  EXPECT_EQ(std::vector<uint8_t>(vRgb.end() - 3, vRgb.end()), (std::vector<uint8_t>{0x10, 0x20, 0x30}));

  m_pDevice->FailCalls(kCallCaptureFrontBuffer, kDeviceFailed);
  EXPECT_FALSE(g_pRender->CaptureFrontBuffer(rect, vRgb));
  // The buffer still held the earlier capture; a failure empties it, so old pixels cannot pass for
  // a new image.
  EXPECT_TRUE(vRgb.empty());
}

}  // namespace
}  // namespace qel::test
