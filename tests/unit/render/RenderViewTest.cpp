// Viewports, the 2-D set-up with side bars, transforms and clipping.
#include <cmath>

#include "tests/unit/render/RenderFixture.h"

namespace qel::test {
namespace {

class RenderView : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    StartDevice();
  }

  // Where the device puts a point, in pixels from the top-left corner.
  vec3 DevicePixel(float x, float y) const {
    // Points are row vectors, so the order is world, view, projection. Clip x from -1 to 1 spans
    // the viewport, while y is turned over because pixel rows count downwards: clip (0, 1) in a
    // 1366 x 768 viewport at (0, 0) is pixel (683, 0).
    Matrix4 transform;
    transform.SetProduct(m_pDevice->GetTransform(kTransformWorld), m_pDevice->GetTransform(kTransformView));
    transform.SetProduct(transform, m_pDevice->GetTransform(kTransformProjection));
    const vec3 clip = TransformPoint(vec3(x, y, 0.0f), transform);
    const tViewport& viewport = m_pDevice->GetViewport();
    return vec3((clip.x + 1.0f) * viewport.m_iWidth * 0.5f + viewport.m_iX,
                (1.0f - clip.y) * viewport.m_iHeight * 0.5f + viewport.m_iY, 0.0f);
  }
};

struct tRangeCase {
  int m_iWidth;
  int m_iHeight;
  int m_iLeft;
  int m_iRight;
};

// The height stands for 768 units and the visible width is centred on 1366. 1280x800 shows 768 *
// 1280 / 800 = 1228.8 units, so 68.6 to 1297.4 is cut to 68 and 1297. Cutting goes towards zero:
// -227.2 gives -227. The portrait 640x960 gets the 4:3 range instead of its own 512 units, and a
// height of 0 gives 0..1366.
TEST_F(RenderView, VisibleRangePerBackBuffer) {
  const tRangeCase aCases[] = {
      {1366, 768, 0, 1366},  {1024, 768, 171, 1195},   {800, 600, 171, 1195}, {1280, 800, 68, 1297},
      {1920, 1080, 0, 1365}, {2560, 1080, -227, 1593}, {640, 960, 171, 1195}, {1366, 0, 0, 1366},
  };
  for (const tRangeCase& c : aCases) {
    g_pRender->SetFullViewport(0, 0, c.m_iWidth, c.m_iHeight);
    // No case expects -1, so an output left unset fails the check.
    int iLeft = -1, iRight = -1;
    g_pRender->GetVisibleRangeX(iLeft, iRight);
    EXPECT_EQ(iLeft, c.m_iLeft) << c.m_iWidth << "x" << c.m_iHeight;
    EXPECT_EQ(iRight, c.m_iRight) << c.m_iWidth << "x" << c.m_iHeight;
  }
}

// Callers count y from the bottom and the device from the top, so the rectangle's upper edge
// becomes the device's y: 768 - 20 - 200 = 548.
TEST_F(RenderView, ViewportFlipsYAgainstTheFullHeight) {
  g_pRender->SetViewport(10, 20, 300, 200);
  EXPECT_EQ(m_pDevice->GetViewport(), (tViewport{10, 768 - 20 - 200, 300, 200, 0.0f, 1.0f}));
}

TEST_F(RenderView, ZeroWidthViewportRestoresTheFullViewport) {
  g_pRender->SetViewport(10, 20, 300, 200);
  g_pRender->SetViewport(10, 20, 0, 200);
  EXPECT_EQ(m_pDevice->GetViewport(), (tViewport{0, 0, 1366, 768, 0.0f, 1.0f}));

  // With no full viewport either, nothing is sent.
  g_pRender->SetViewport(10, 20, 300, 200);
  g_pRender->SetFullViewport(0, 0, 0, 0);
  const size_t uMark = Mark();
  g_pRender->SetViewport(0, 0, 0, 0);
  EXPECT_TRUE(CallsSince(uMark).empty());
}

// A 1024 x 768 screen shows 1024 of the 1366 units, so (1366 - 1024) / 2 = 171 are lost on each
// side.
TEST_F(RenderView, Begin2DWithBars) {
  g_pRender->SetFullViewport(0, 0, 1024, 768);
  g_pRender->Begin2D(1366, 768, true);
  EXPECT_EQ(m_pDevice->GetViewport(), (tViewport{0, 0, 1024, 768, 0.0f, 1.0f}));
  EXPECT_EQ(m_pDevice->GetVertexFormat(), kSpriteVertexFormat.GetFvf());

  // The renderer keeps the projection as given: 171..1195 across, 0..768 up.
  const Matrix4& projection = g_pRender->GetTransform(kTransformProjection);
  EXPECT_FLOAT_EQ(TransformPoint(vec3(171, 0, 0), projection).x, -1.0f);
  EXPECT_FLOAT_EQ(TransformPoint(vec3(1195, 768, 0), projection).x, 1.0f);
  EXPECT_FLOAT_EQ(TransformPoint(vec3(1195, 768, 0), projection).y, 1.0f);
  EXPECT_FLOAT_EQ(projection.At(2, 2), -0.0078125f);

  // The device gets z mapped to 0..1.
  const Matrix4& sent = m_pDevice->GetTransform(kTransformProjection);
  // z * 0.5 + 0.5 halves the scale and puts 0.5 in the translation row, so a sprite at z = 0 lands
  // in the middle of the depth range.
  EXPECT_FLOAT_EQ(sent.At(2, 2), -0.00390625f);
  EXPECT_FLOAT_EQ(sent.At(3, 2), 0.5f);
  EXPECT_FLOAT_EQ(sent.At(0, 0), projection.At(0, 0));

  // The half unit to the left and up also shows in DevicePixel: x = 300 on a 1366-wide screen
  // comes out at 299.5.
  EXPECT_EQ(m_pDevice->GetTransform(kTransformView), Matrix4().Translation(-0.5f, 0.5f, 0.0f));
  EXPECT_EQ(m_pDevice->GetTransform(kTransformWorld), Matrix4());

  // v becomes 1 - v, in the form applied to (u, v, 1).
  const Matrix4& texture = m_pDevice->GetTransform(kTransformTexture0);
  // Row 2 is multiplied by the constant 1, so it carries the offset: v = 0.25 gives -0.25 + 1 =
  // 0.75.
  const float aExpected[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(texture.m_f[i], aExpected[i]) << i;
}

TEST_F(RenderView, Begin2DWithoutBarsSpansTheGivenWidth) {
  g_pRender->SetFullViewport(0, 0, 1024, 768);
  g_pRender->Begin2D(1024, 768, false);
  const Matrix4& projection = g_pRender->GetTransform(kTransformProjection);
  EXPECT_FLOAT_EQ(TransformPoint(vec3(0, 0, 0), projection).x, -1.0f);
  EXPECT_FLOAT_EQ(TransformPoint(vec3(1024, 0, 0), projection).x, 1.0f);
}

TEST_F(RenderView, RepeatedBegin2DSendsNothing) {
  g_pRender->Begin2D(1366, 768, true);
  const size_t uMark = Mark();
  g_pRender->Begin2D(1366, 768, true);
  EXPECT_TRUE(CallsSince(uMark).empty());
}

// The device multiplies (u, v, 1), so the offset has to move from row 3 to row 2 to have an
// effect. The renderer's own copy stays as it was given.
TEST_F(RenderView, TextureTransformKeepsTheTranslationRow) {
  Matrix4 matrix;
  matrix.Translation(0.25f, 0.5f, 0.75f);
  matrix.At(0, 0) = 2.0f;
  g_pRender->SetTransform(matrix, kTransformTexture0);
  const Matrix4& sent = m_pDevice->GetTransform(kTransformTexture0);
  EXPECT_EQ(sent.At(0, 0), 2.0f);
  EXPECT_EQ(sent.At(2, 0), 0.25f);
  EXPECT_EQ(sent.At(2, 1), 0.5f);
  EXPECT_EQ(sent.At(2, 2), 0.75f);
  EXPECT_EQ(sent.At(3, 0), 0.0f);
  EXPECT_EQ(sent.At(3, 3), 1.0f);
  EXPECT_EQ(g_pRender->GetTransform(kTransformTexture0), matrix);
}

// Narrowing the viewport alone would squeeze the picture into the clip, so the projection has to
// change with it. The widths are the design width, a narrower one and a wider one.
TEST_F(RenderView, ClipCutsTheViewportAndKeepsDrawingInPlace) {
  for (int iWidth : {1366, 1024, 1920}) {
    SCOPED_TRACE(iWidth);
    g_pRender->SetFullViewport(0, 0, iWidth, 768);
    for (bool bBars : {true, false}) {
      g_pRender->Begin2D(bBars ? 1366.0f : static_cast<float>(iWidth), 768, bBars);
      const vec3 aPoints[] = {vec3(300, 200, 0), vec3(450, 330, 0), vec3(371, 222, 0)};
      vec3 aBefore[3];
      for (int i = 0; i < 3; ++i) aBefore[i] = DevicePixel(aPoints[i].x, aPoints[i].y);

      g_pRender->SetClipRect(300, 200, 200, 150);
      const tViewport& clip = m_pDevice->GetViewport();
      // Edges are rounded up. At width 1366 the left edge 299.5 becomes 300 and the right edge
      // 499.5 becomes 500, so the clip is 200 pixels wide.
      EXPECT_EQ(clip.m_iX, static_cast<int>(std::ceil(aBefore[0].x)));
      EXPECT_EQ(clip.m_iX + clip.m_iWidth, static_cast<int>(std::ceil(DevicePixel(500, 350).x)));
      EXPECT_LT(clip.m_iWidth, iWidth);
      for (int i = 0; i < 3; ++i) {
        const vec3 after = DevicePixel(aPoints[i].x, aPoints[i].y);
        EXPECT_NEAR(after.x, aBefore[i].x, 1e-2f);
        EXPECT_NEAR(after.y, aBefore[i].y, 1e-2f);
      }
      g_pRender->SetClipRect(0, 0, 0, 0);
    }
  }
}

TEST_F(RenderView, EmptyClipRestoresTheSavedState) {
  g_pRender->Begin2D(1366, 768, true);
  // Copies, not references: the later calls change the originals.
  const Matrix4 projection = g_pRender->GetTransform(kTransformProjection);
  const Matrix4 sentProjection = m_pDevice->GetTransform(kTransformProjection);
  const tViewport viewport = m_pDevice->GetViewport();

  g_pRender->SetClipRect(100, 100, 200, 200);
  const tViewport first = m_pDevice->GetViewport();
  EXPECT_NE(first, viewport);
  EXPECT_NE(g_pRender->GetTransform(kTransformProjection), projection);

  // A second clip while one is active works from the first saved state.
  g_pRender->SetClipRect(400, 100, 50, 50);
  // Cut from the first clip, 100..300, the new rectangle at 400 would have been empty.
  const tViewport second = m_pDevice->GetViewport();
  EXPECT_EQ(second.m_iWidth, 50);
  EXPECT_EQ(second.m_iX, 400);
  g_pRender->SetClipRect(100, 100, 200, 200);
  EXPECT_EQ(m_pDevice->GetViewport(), first);

  g_pRender->SetClipRect(0, 0, 0, 0);
  EXPECT_EQ(g_pRender->GetTransform(kTransformProjection), projection);
  EXPECT_EQ(m_pDevice->GetTransform(kTransformProjection), sentProjection);
  EXPECT_EQ(m_pDevice->GetViewport(), viewport);

  // An empty clip with none active changes nothing.
  const size_t uMark = Mark();
  g_pRender->SetClipRect(10, 10, -5, 10);
  EXPECT_TRUE(CallsSince(uMark).empty());
}

// A rectangle starting at 2000 shares nothing with the screen. It counts as empty and restores the
// state, rather than leaving the earlier clip in force.
TEST_F(RenderView, ClipOutsideTheScreenEndsTheClip) {
  g_pRender->Begin2D(1366, 768, true);
  const tViewport viewport = m_pDevice->GetViewport();
  g_pRender->SetClipRect(100, 100, 200, 200);
  g_pRender->SetClipRect(2000, 100, 200, 200);
  EXPECT_EQ(m_pDevice->GetViewport(), viewport);
}

// What is left is 1366 - 1300 = 66 wide and 768 - 700 = 68 high. It touches the top edge, so the
// device's y is 0.
TEST_F(RenderView, ClipIsCutToTheFullViewport) {
  g_pRender->Begin2D(1366, 768, true);
  g_pRender->SetClipRect(1300, 700, 500, 500);
  EXPECT_EQ(m_pDevice->GetViewport(), (tViewport{1300, 0, 66, 68, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace qel::test
