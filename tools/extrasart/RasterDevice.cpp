/*
 * A software renderer behind the engine's device interface. Most overrides call the recording
 * device first, which keeps the log and the states, and touch pixels only when it reports success.
 * A draw goes from DrawTriangleList through ReadVertex, which yields screen positions, to
 * DrawTriangle, which finds the covered pixels, and on to ShadePixel, which runs texture stage 0,
 * the alpha test and the blending into the back buffer. Present copies the back buffer to the
 * front one, and CaptureFrontBuffer reads only the latter. There is no depth buffer, so later
 * triangles go over earlier ones. Both buffers hold one 32-bit ARGB value per pixel, top row
 * first.
 */
#include "tools/extrasart/RasterDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace extrasart {

namespace {

using qel::Matrix4;

// The default is opaque white, so without a texture a modulate stage leaves the vertex colour as
// it is. Values may leave the range 0 to 1 between stage and clamp.
struct tColour {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

float Channel(uint32_t uArgb, int iShift) { return static_cast<float>((uArgb >> iShift) & 0xFF) / 255.0f; }

// Alpha sits in the top byte: 0x80FF0000 becomes red 1.0 with alpha 128 / 255, about 0.502.
tColour FromArgb(uint32_t uArgb) {
  return {Channel(uArgb, 16), Channel(uArgb, 8), Channel(uArgb, 0), Channel(uArgb, 24)};
}

// Clamps before scaling, so that a sum above 1 saturates and does not spill into the neighbouring
// channel when ToArgb packs the bytes.
uint32_t Byte(float f) { return static_cast<uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); }

uint32_t ToArgb(const tColour& c) { return Byte(c.a) << 24 | Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b); }

// The texel of a level at a whole position, in the format's own layout; opaque white for a block
// format, which the game does not draw with.
tColour Texel(const uint8_t* pLevel, qel::tFormat eFormat, int iWidth, int x, int y) {
  // Counts texels, not bytes; each format multiplies by its own texel size. Rows follow each other
  // without padding.
  const size_t i = static_cast<size_t>(y) * iWidth + x;
  switch (eFormat) {
    case qel::kFormatA8R8G8B8:
    case qel::kFormatX8R8G8B8: {
      const uint8_t* p = pLevel + i * 4;  // B, G, R, A
      // The X format has a fourth byte too, but it carries no alpha, so the texel counts as
      // opaque.
      return {p[2] / 255.0f, p[1] / 255.0f, p[0] / 255.0f,
              eFormat == qel::kFormatX8R8G8B8 ? 1.0f : p[3] / 255.0f};
    }
    case qel::kFormatL8:
      return {pLevel[i] / 255.0f, pLevel[i] / 255.0f, pLevel[i] / 255.0f, 1.0f};
    case qel::kFormatA8L8:
      return {pLevel[i * 2] / 255.0f, pLevel[i * 2] / 255.0f, pLevel[i * 2] / 255.0f,
              pLevel[i * 2 + 1] / 255.0f};
    case qel::kFormatR5G6B5:
    case qel::kFormatA4R4G4B4:
    case qel::kFormatA1R5G5B5: {
      uint16_t u = 0;
      // Copied and not cast, so the address needs no 16-bit alignment.
      std::memcpy(&u, pLevel + i * 2, 2);
      // Each field is divided by its own largest value, so that a full field gives exactly 1:
      // 0xF800 is pure red, 31 / 31, and six-bit green divides by 63.
      if (eFormat == qel::kFormatR5G6B5)
        return {(u >> 11) / 31.0f, ((u >> 5) & 63) / 63.0f, (u & 31) / 31.0f, 1.0f};
      if (eFormat == qel::kFormatA4R4G4B4)
        return {((u >> 8) & 15) / 15.0f, ((u >> 4) & 15) / 15.0f, (u & 15) / 15.0f, (u >> 12) / 15.0f};
      return {((u >> 10) & 31) / 31.0f, ((u >> 5) & 31) / 31.0f, (u & 31) / 31.0f,
              static_cast<float>(u >> 15)};
    }
    default:
      return {};
  }
}

// A coordinate of texels by the address mode; -1 outside for the border mode.
int Address(int i, int iSize, uint32_t uMode) {
  switch (uMode) {
    case qel::kAddressClamp:
      return std::clamp(i, 0, iSize - 1);
    case qel::kAddressBorder:
      return i < 0 || i >= iSize ? -1 : i;
    // The second half of a period runs backwards. With size 4, position 4 gives 8 - 1 - 4 = 3, and
    // position -1 becomes 7 and then 0.
    case qel::kAddressMirror: {
      const int iPeriod = 2 * iSize;
      const int j = ((i % iPeriod) + iPeriod) % iPeriod;
      return j < iSize ? j : iPeriod - 1 - j;
    }
    default:
      // Modes not named above repeat the texture. The size is added because % keeps the sign in
      // C++: -1 with size 4 gives -1, then 3.
      return ((i % iSize) + iSize) % iSize;
  }
}

tColour Mix(const tColour& a, const tColour& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Resolves one stage argument. A source other than the texture or the factor gives the vertex
// colour. Alpha replication comes before the complement, so with both flags set each channel
// becomes 1 - alpha.
tColour Argument(uint32_t uArg, const tColour& texel, const tColour& diffuse, const tColour& factor) {
  const uint32_t uSource = uArg & qel::kTaSelectMask;
  tColour value = uSource == qel::kTaTexture ? texel : (uSource == qel::kTaTFactor ? factor : diffuse);
  if (uArg & qel::kTaAlphaReplicate) value = {value.a, value.a, value.a, value.a};
  if (uArg & qel::kTaComplement) value = {1 - value.r, 1 - value.g, 1 - value.b, 1 - value.a};
  return value;
}

// Works on all four channels at once; ShadePixel takes the colour from one call and the alpha from
// another. Results are not clamped here: an add-signed of 0.3 and 0.1 gives -0.1. An operation
// that is not listed passes the vertex colour through.
tColour Combine(uint32_t uOp, const tColour& a, const tColour& b, const tColour& diffuse) {
  auto each = [&](auto f) { return tColour{f(a.r, b.r), f(a.g, b.g), f(a.b, b.b), f(a.a, b.a)}; };
  switch (uOp) {
    case qel::kTopSelectArg1:
      return a;
    case qel::kTopSelectArg2:
      return b;
    case qel::kTopModulate:
      return each([](float x, float y) { return x * y; });
    case qel::kTopModulate2x:
      return each([](float x, float y) { return 2 * x * y; });
    case qel::kTopModulate4x:
      return each([](float x, float y) { return 4 * x * y; });
    case qel::kTopAdd:
      return each([](float x, float y) { return x + y; });
    case qel::kTopAddSigned:
      return each([](float x, float y) { return x + y - 0.5f; });
    case qel::kTopAddSigned2x:
      return each([](float x, float y) { return 2 * (x + y - 0.5f); });
    case qel::kTopSubtract:
      return each([](float x, float y) { return x - y; });
    default:
      return diffuse;
  }
}

bool PassesAlphaTest(uint32_t uFunction, float fAlpha, uint32_t uRef) {
  // Compares in whole steps of 0 to 255, as the reference is given, which also makes the equality
  // tests exact: an alpha of 0.5 becomes 128 and passes "greater or equal" against 128.
  const float a = std::floor(fAlpha * 255.0f + 0.5f);
  const auto ref = static_cast<float>(uRef & 0xFF);
  switch (uFunction) {
    case qel::kCmpNever:
      return false;
    case qel::kCmpLess:
      return a < ref;
    case qel::kCmpEqual:
      return a == ref;
    case qel::kCmpLessEqual:
      return a <= ref;
    case qel::kCmpGreater:
      return a > ref;
    case qel::kCmpNotEqual:
      return a != ref;
    case qel::kCmpGreaterEqual:
      return a >= ref;
    default:
      return true;
  }
}

// Gives a factor per channel, alpha included. Both colours arrive within 0 to 1, so the inverse
// factors are never negative. A blend mode that is not listed counts as one.
tColour BlendFactor(uint32_t uBlend, const tColour& src, const tColour& dst) {
  switch (uBlend) {
    case qel::kBlendZero:
      return {0, 0, 0, 0};
    case qel::kBlendSrcColor:
      return src;
    case qel::kBlendInvSrcColor:
      return {1 - src.r, 1 - src.g, 1 - src.b, 1 - src.a};
    case qel::kBlendSrcAlpha:
      return {src.a, src.a, src.a, src.a};
    case qel::kBlendInvSrcAlpha:
      return {1 - src.a, 1 - src.a, 1 - src.a, 1 - src.a};
    case qel::kBlendDestAlpha:
      return {dst.a, dst.a, dst.a, dst.a};
    case qel::kBlendInvDestAlpha:
      return {1 - dst.a, 1 - dst.a, 1 - dst.a, 1 - dst.a};
    case qel::kBlendDestColor:
      return dst;
    case qel::kBlendInvDestColor:
      return {1 - dst.r, 1 - dst.g, 1 - dst.b, 1 - dst.a};
    // Limits the source to the room left in the target: source alpha 0.8 on target alpha 0.5 gives
    // 0.5 for the colours, while alpha keeps a factor of 1.
    case qel::kBlendSrcAlphaSat: {
      const float f = std::min(src.a, 1 - dst.a);
      return {f, f, f, 1};
    }
    default:
      return {1, 1, 1, 1};
  }
}

// Both values come already multiplied by their factors. The default adds: a source of 1.0 at alpha
// 0.25 over 0.2 with the inverse factor gives 0.25 + 0.15 = 0.4.
float BlendOp(uint32_t uOp, float s, float d) {
  switch (uOp) {
    case qel::kBlendOpSubtract:
      return s - d;
    case qel::kBlendOpRevSubtract:
      return d - s;
    case qel::kBlendOpMin:
      return std::min(s, d);
    case qel::kBlendOpMax:
      return std::max(s, d);
    default:
      return s + d;
  }
}

// Twice the signed area of the triangle (a, b, p): which side of the edge a -> b the point lies on.
float Edge(float ax, float ay, float bx, float by, float px, float py) {
  // For (0,0), (4,0), (0,4) this is 4 * 4 - 0 = 16, twice the area of 8. Swapping two corners
  // flips the sign.
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

// Both buffers start as opaque black, so a capture before the first Present has defined pixels.
cRasterDevice::cRasterDevice(std::shared_ptr<qel::tDeviceCallLog> pLog, const qel::tPresentParams& params,
                             int iWidth, int iHeight)
    : qel::cRecordingDevice(std::move(pLog), params, iWidth, iHeight), m_iWidth(iWidth), m_iHeight(iHeight) {
  m_vBack.assign(static_cast<size_t>(m_iWidth) * m_iHeight, 0xFF000000u);
  m_vFront = m_vBack;
}

int cRasterDevice::Reset(const qel::tPresentParams& params) {
  const int iResult = qel::cRecordingDevice::Reset(params);
  // Read only after the base class has handled the reset, as the size comes from it. The buffers
  // are made anew whatever the result, so they keep matching the size fields used for indexing;
  // earlier pixels are lost.
  m_iWidth = GetBackBufferWidth();
  m_iHeight = GetBackBufferHeight();
  m_vBack.assign(static_cast<size_t>(m_iWidth) * m_iHeight, 0xFF000000u);
  m_vFront = m_vBack;
  return iResult;
}

int cRasterDevice::Present() {
  const int iResult = qel::cRecordingDevice::Present();
  // A copy and not a swap: the back buffer keeps its pixels, and drawing after this does not
  // change what a capture returns.
  if (iResult == qel::kDeviceOk) m_vFront = m_vBack;
  return iResult;
}

int cRasterDevice::Clear(uint32_t uFlags, uint32_t uColour, float fZ, uint32_t uStencil) {
  const int iResult = qel::cRecordingDevice::Clear(uFlags, uColour, fZ, uStencil);
  // Only the colour target has pixels here; a clear of depth or stencil alone ends with the base
  // class.
  if (iResult != qel::kDeviceOk || !(uFlags & qel::kClearTarget)) return iResult;
  const qel::tViewport& view = GetViewport();
  // Fills only the part of the viewport that lies in the buffer: one at x = -10 with width 100
  // fills columns 0 to 89. A viewport fully outside leaves an empty range.
  const int x0 = std::clamp(view.m_iX, 0, m_iWidth), x1 = std::clamp(view.m_iX + view.m_iWidth, 0, m_iWidth);
  const int y0 = std::clamp(view.m_iY, 0, m_iHeight),
            y1 = std::clamp(view.m_iY + view.m_iHeight, 0, m_iHeight);
  for (int y = y0; y < y1; ++y)
    std::fill(m_vBack.begin() + static_cast<ptrdiff_t>(y) * m_iWidth + x0,
              m_vBack.begin() + static_cast<ptrdiff_t>(y) * m_iWidth + x1, uColour);
  return iResult;
}

// Turns one packed vertex into a screen position, a colour and texture coordinates. The transform
// is the whole product of world, view and projection, made once per draw call.
cRasterDevice::tVertex cRasterDevice::ReadVertex(const uint8_t* pVertex, const Matrix4& transform) const {
  const uint32_t uFvf = GetVertexFormat();
  float aPosition[3];
  std::memcpy(aPosition, pVertex, sizeof aPosition);
  // The vertex parts follow each other in a fixed order and only those named by the format are
  // there, so the offset grows with each part present, even for the normal, which is skipped
  // unread.
  size_t uOffset = sizeof aPosition;
  if (uFvf & qel::kFvfNormal) uOffset += 3 * sizeof(float);
  // A format without a colour counts as white, which keeps the texture's own colours under a
  // modulate stage.
  uint32_t uDiffuse = 0xFFFFFFFFu;
  if (uFvf & qel::kFvfDiffuse) {
    std::memcpy(&uDiffuse, pVertex + uOffset, sizeof uDiffuse);
    uOffset += sizeof uDiffuse;
  }
  float aTex[2] = {0.0f, 0.0f};
  if (qel::GetFvfTexCoords(uFvf) >= 2) std::memcpy(aTex, pVertex + uOffset, sizeof aTex);

  float aClip[4];
  // The position is a row vector with w = 1, so row 3 of the matrix holds the shift.
  for (int c = 0; c < 4; ++c)
    aClip[c] = aPosition[0] * transform.At(0, c) + aPosition[1] * transform.At(1, c) +
               aPosition[2] * transform.At(2, c) + transform.At(3, c);
  // Replaces a w of zero to avoid dividing by it.
  const float w = aClip[3] != 0.0f ? aClip[3] : 1.0f;
  const qel::tViewport& view = GetViewport();
  tVertex v{};
  // Maps -1 to 1 onto the viewport: in one 800 wide at x = 0, clip x = 0 lands on 400. The y axis
  // is turned over, as clip space points up and rows count down.
  v.x = (aClip[0] / w + 1.0f) * 0.5f * static_cast<float>(view.m_iWidth) + static_cast<float>(view.m_iX);
  v.y = (1.0f - aClip[1] / w) * 0.5f * static_cast<float>(view.m_iHeight) + static_cast<float>(view.m_iY);
  const tColour colour = FromArgb(uDiffuse);
  v.r = colour.r, v.g = colour.g, v.b = colour.b, v.a = colour.a;
  v.u = aTex[0], v.v = aTex[1];
  // Two-part texture coordinates are taken as (u, v, 1), so the shift comes from row 2 of the
  // matrix and not from row 3 as for positions.
  if (GetStageState(0, qel::kTssTextureTransformFlags) != qel::kTtffDisable) {
    const Matrix4& t = GetTransform(qel::kTransformTexture0);
    v.u = aTex[0] * t.At(0, 0) + aTex[1] * t.At(1, 0) + t.At(2, 0);
    v.v = aTex[0] * t.At(0, 1) + aTex[1] * t.At(1, 1) + t.At(2, 1);
  }
  return v;
}

int cRasterDevice::DrawTriangleList(int iTriangleCount, const void* pVertices, int iStride) {
  const int iResult = qel::cRecordingDevice::DrawTriangleList(iTriangleCount, pVertices, iStride);
  // Leaves before reading any memory when the base class refused the call, there is nothing to
  // draw, or the vertices have no position.
  if (iResult != qel::kDeviceOk || iTriangleCount < 1 || !pVertices || iStride < 1 ||
      !(GetVertexFormat() & qel::kFvfPosition))
    return iResult;
  Matrix4 transform;
  // Row vectors need the order world, view, projection. The second product has its own target as
  // left input, which SetProduct has to allow.
  transform.SetProduct(GetTransform(qel::kTransformWorld), GetTransform(qel::kTransformView));
  transform.SetProduct(transform, GetTransform(qel::kTransformProjection));
  const auto* pBytes = static_cast<const uint8_t*>(pVertices);
  for (int i = 0; i < iTriangleCount; ++i) {
    // Three separate vertices per triangle, none shared: with a stride of 24, triangle 2 starts at
    // byte 144.
    const uint8_t* pFirst = pBytes + static_cast<size_t>(i) * 3 * iStride;
    DrawTriangle(ReadVertex(pFirst, transform), ReadVertex(pFirst + iStride, transform),
                 ReadVertex(pFirst + 2 * iStride, transform));
  }
  return iResult;
}

// Covers the pixels whose centres (whole coordinates) lie inside, an edge's own pixels on its top
// or left side only, so that two triangles sharing an edge never both cover a pixel.
void cRasterDevice::DrawTriangle(const tVertex& v0, const tVertex& v1, const tVertex& v2) {
  const float fArea = Edge(v0.x, v0.y, v1.x, v1.y, v2.x, v2.y);
  // A triangle without area covers nothing and would divide by zero below; one with infinite or
  // undefined corners must not reach the casts to int.
  if (fArea == 0.0f || !std::isfinite(fArea)) return;
  const qel::tViewport& view = GetViewport();
  // The whole coordinates inside the bounding box, cut to the viewport and the buffer: corners
  // from 2.3 to 5.7 give columns 3 to 5. Both ends are inclusive, hence the -1 on the right and
  // lower limits. This cut is what keeps ShadePixel's index inside the buffer.
  const int x0 = std::max({static_cast<int>(std::ceil(std::min({v0.x, v1.x, v2.x}))), view.m_iX, 0});
  const int x1 = std::min({static_cast<int>(std::floor(std::max({v0.x, v1.x, v2.x}))),
                           view.m_iX + view.m_iWidth - 1, m_iWidth - 1});
  const int y0 = std::max({static_cast<int>(std::ceil(std::min({v0.y, v1.y, v2.y}))), view.m_iY, 0});
  const int y1 = std::min({static_cast<int>(std::floor(std::max({v0.y, v1.y, v2.y}))),
                           view.m_iY + view.m_iHeight - 1, m_iHeight - 1});
  // Multiplying by the sign makes the inside positive for either winding, so triangles facing both
  // ways are drawn.
  const float fSign = fArea > 0.0f ? 1.0f : -1.0f;
  // An edge is a top or left one when, walked in the triangle's winding, it runs that way.
  auto owns = [&](const tVertex& a, const tVertex& b) {
    // With y pointing down, a left edge runs upwards (dy below 0) and a top edge runs to the
    // right. Two triangles on either side of a shared edge walk it in opposite directions, so
    // exactly one owns it; without this a translucent quad would show a line blended twice along
    // its diagonal.
    const float dx = (b.x - a.x) * fSign, dy = (b.y - a.y) * fSign;
    return dy < 0.0f || (dy == 0.0f && dx > 0.0f);
  };
  // Each flag belongs to the edge opposite the vertex of the same number, as do the weights w0 to
  // w2 below.
  const bool bOwn0 = owns(v1, v2), bOwn1 = owns(v2, v0), bOwn2 = owns(v0, v1);
  for (int y = y0; y <= y1; ++y) {
    const auto py = static_cast<float>(y);
    for (int x = x0; x <= x1; ++x) {
      const auto px = static_cast<float>(x);
      const float w0 = Edge(v1.x, v1.y, v2.x, v2.y, px, py) * fSign;
      const float w1 = Edge(v2.x, v2.y, v0.x, v0.y, px, py) * fSign;
      const float w2 = Edge(v0.x, v0.y, v1.x, v1.y, px, py) * fSign;
      if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
      if ((w0 == 0.0f && !bOwn0) || (w1 == 0.0f && !bOwn1) || (w2 == 0.0f && !bOwn2)) continue;
      const float fTotal = w0 + w1 + w2;
      // The weights become shares that add up to 1. For (0,0), (4,0), (0,4) the pixel (1,1) has 8,
      // 4 and 4 of 16, so v0 counts half and the others a quarter each. Values are mixed linearly
      // on the screen, with no correction for perspective.
      const float a = w0 / fTotal, b = w1 / fTotal, c = w2 / fTotal;
      tVertex at{};
      at.r = a * v0.r + b * v1.r + c * v2.r;
      at.g = a * v0.g + b * v1.g + c * v2.g;
      at.b = a * v0.b + b * v1.b + c * v2.b;
      at.a = a * v0.a + b * v1.a + c * v2.a;
      at.u = a * v0.u + b * v1.u + c * v2.u;
      at.v = a * v0.v + b * v1.v + c * v2.v;
      ShadePixel(x, y, at);
    }
  }
}

// Takes the pixel through texture fetch, stage 0, alpha test and blending. The position must lie
// inside the buffer, which DrawTriangle sees to.
void cRasterDevice::ShadePixel(int x, int y, const tVertex& at) {
  const tColour diffuse{at.r, at.g, at.b, at.a};
  tColour texel;
  // The cast relies on every texture bound here being a recording texture, which keeps its texels
  // in memory.
  const auto* pTexture = static_cast<const qel::cRecordingTexture*>(GetTexture(0));
  if (pTexture) {
    const int iWidth = pTexture->GetWidth(), iHeight = pTexture->GetHeight();
    const uint8_t* pLevel = pTexture->GetLevel(0).data();
    const qel::tFormat eFormat = pTexture->GetFormat();
    const uint32_t uAddressU = GetStageState(0, qel::kTssAddressU),
                   uAddressV = GetStageState(0, qel::kTssAddressV);
    // Texel centres lie at halves, so 0.5 is taken off to make them whole: on a texture 64 wide, u
    // = 0.5 gives 31.5, midway between texels 31 and 32.
    const float fx = at.u * static_cast<float>(iWidth) - 0.5f, fy = at.v * static_cast<float>(iHeight) - 0.5f;
    auto fetch = [&](int tx, int ty) {
      const int ax = Address(tx, iWidth, uAddressU), ay = Address(ty, iHeight, uAddressV);
      // Outside the texture in border mode the texel is transparent black.
      return ax < 0 || ay < 0 ? tColour{0, 0, 0, 0} : Texel(pLevel, eFormat, iWidth, ax, ay);
    };
    if (GetStageState(0, qel::kTssMagFilter) == qel::kFilterLinear ||
        GetStageState(0, qel::kTssMinFilter) == qel::kFilterLinear) {
      // Rounded down and not cut towards zero, as the position can be negative: u = 0 gives -0.5,
      // so texels -1 and 0 are mixed half and half after addressing. Only level 0 is read,
      // whatever the size on screen.
      const auto tx = static_cast<int>(std::floor(fx)), ty = static_cast<int>(std::floor(fy));
      const float sx = fx - static_cast<float>(tx), sy = fy - static_cast<float>(ty);
      texel = Mix(Mix(fetch(tx, ty), fetch(tx + 1, ty), sx),
                  Mix(fetch(tx, ty + 1), fetch(tx + 1, ty + 1), sx), sy);
    } else {
      // Adding 0.5 undoes the shift above and picks the texel that contains the point.
      texel = fetch(static_cast<int>(std::floor(fx + 0.5f)), static_cast<int>(std::floor(fy + 0.5f)));
    }
  }
  const tColour factor = FromArgb(GetRenderState(qel::kRsTextureFactor));
  // Runs the stage for the colour or the alpha operation. It counts on the two argument states
  // following their operation directly in the enumeration.
  auto stage = [&](qel::tStageState eOp) {
    const uint32_t uOp = GetStageState(0, eOp);
    const tColour a =
        Argument(GetStageState(0, static_cast<qel::tStageState>(eOp + 1)), texel, diffuse, factor);
    const tColour b =
        Argument(GetStageState(0, static_cast<qel::tStageState>(eOp + 2)), texel, diffuse, factor);
    return Combine(uOp, a, b, diffuse);
  };
  const tColour colour = stage(qel::kTssColorOp);
  const tColour alpha = stage(qel::kTssAlphaOp);
  // Colour comes from the first run and alpha from the second. Clamped here, because the alpha
  // test and the blend factors expect values within 0 to 1.
  tColour src{std::clamp(colour.r, 0.0f, 1.0f), std::clamp(colour.g, 0.0f, 1.0f),
              std::clamp(colour.b, 0.0f, 1.0f), std::clamp(alpha.a, 0.0f, 1.0f)};
  // Comes before the blending and judges the source alone; a rejected pixel leaves the back buffer
  // untouched.
  if (GetRenderState(qel::kRsAlphaTestEnable) &&
      !PassesAlphaTest(GetRenderState(qel::kRsAlphaFunc), src.a, GetRenderState(qel::kRsAlphaRef)))
    return;
  // A reference, so the old pixel is read for the blending and the result is written to the same
  // place.
  uint32_t& uPixel = m_vBack[static_cast<size_t>(y) * m_iWidth + x];
  if (GetRenderState(qel::kRsAlphaBlendEnable)) {
    const tColour dst = FromArgb(uPixel);
    const tColour fs = BlendFactor(GetRenderState(qel::kRsSrcBlend), src, dst);
    const tColour fd = BlendFactor(GetRenderState(qel::kRsDestBlend), src, dst);
    const uint32_t uOp = GetRenderState(qel::kRsBlendOp);
    // The blended value may leave 0 to 1, as 0.8 + 0.6 does when adding; ToArgb clamps it.
    src = {BlendOp(uOp, src.r * fs.r, dst.r * fd.r), BlendOp(uOp, src.g * fs.g, dst.g * fd.g),
           BlendOp(uOp, src.b * fs.b, dst.b * fd.b), BlendOp(uOp, src.a * fs.a, dst.a * fd.a)};
  }
  uPixel = ToArgb(src);
}

int cRasterDevice::CaptureFrontBuffer(std::vector<uint8_t>& vRgb, int& iWidth, int& iHeight) {
  // Called for its log and its result; on success its size and pixels are replaced by those of the
  // front buffer.
  const int iResult = qel::cRecordingDevice::CaptureFrontBuffer(vRgb, iWidth, iHeight);
  if (iResult != qel::kDeviceOk) return iResult;
  iWidth = m_iWidth;
  iHeight = m_iHeight;
  vRgb.resize(static_cast<size_t>(iWidth) * iHeight * 3);
  uint8_t* pOut = vRgb.data();
  // Writes the bottom row first, three bytes per pixel in the order red, green, blue, with alpha
  // dropped. cLevelShots::Shoot turns the rows round again, so both have to change together.
  for (int y = iHeight - 1; y >= 0; --y)
    for (int x = 0; x < iWidth; ++x) {
      const uint32_t uPixel = m_vFront[static_cast<size_t>(y) * iWidth + x];
      *pOut++ = static_cast<uint8_t>(uPixel >> 16);
      *pOut++ = static_cast<uint8_t>(uPixel >> 8);
      *pOut++ = static_cast<uint8_t>(uPixel);
    }
  return iResult;
}

// The log is shared with each device made here, so clearing it through the system also empties
// what those devices have recorded.
cRasterDeviceSystem::cRasterDeviceSystem(int iWidth, int iHeight)
    : m_pLog(std::make_shared<qel::tDeviceCallLog>()), m_iWidth(iWidth), m_iHeight(iHeight) {}

bool cRasterDeviceSystem::GetDisplayMode(qel::tDisplayMode& mode) {
  mode = {m_iWidth, m_iHeight, 32};
  return true;
}

// The size comes from the system and not from the parameters. The new device is handed over as a
// raw pointer and is not kept here.
int cRasterDeviceSystem::CreateDevice(const qel::tPresentParams& params, uint32_t, qel::cDevice** ppDevice) {
  *ppDevice = new cRasterDevice(m_pLog, params, m_iWidth, m_iHeight);
  return qel::kDeviceOk;
}

}  // namespace extrasart
