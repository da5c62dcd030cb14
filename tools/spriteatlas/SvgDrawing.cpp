/*
 * Rasterises an SVG drawing through librsvg and Cairo and computes where its points land. Load
 * must succeed before Render or the element queries, which pass its handle and size to librsvg.
 * Render sets the frame's pose, adds a matrix for each shown part and converts the surface to
 * straight RGBA, which PaintedBox and CutPixels can trim. MovePartPoint shares PartMatrix with
 * Render, but PlacePoint repeats the pose by hand, so a change to the pose must be made in both.
 */
#include "tools/spriteatlas/SvgDrawing.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/resources/DataManager.h"

namespace spriteatlas {

namespace {

constexpr double kMaxDrawingSide = 4096.0;  // SVG units; larger drawings are refused

using tSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using tContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Takes ownership of the error: the message is copied before the free, and the caller must not use
// pError afterwards.
std::string TakeError(GError* pError, const char* pFallback) {
  std::string s = pError && pError->message ? pError->message : pFallback;
  if (pError) g_error_free(pError);
  return s;
}

// The part's own move, turn and scale for this point of the cycle, in drawing units.
// Phases are frame / frames: the tolerance keeps a window edge such as 1/3 on the frame it names.
bool IsPartShown(const tPartSpec& part, double fPhase) {
  constexpr double kPhaseTolerance = 1e-9;
  // The same tolerance on both tests lets windows 0 to 0.5 and 0.5 to 1 meet without overlap:
  // frame 4 of 8 falls only in the second.
  return fPhase + kPhaseTolerance >= part.m_fFrom && fPhase + kPhaseTolerance < part.m_fTo;
}

// Cairo applies the last call to a point first: pivot to the origin, scale, turn, then back to the
// pivot plus the wave's move. With frequency 1 and phase offset 0, the wave is 1 a quarter through
// the cycle, so a swing of 10 gives 10 degrees. Spin follows the phase itself: 360 is one full
// turn per cycle.
cairo_matrix_t PartMatrix(const tPartSpec& part, double fPhase) {
  const double fWave = std::sin(2.0 * std::numbers::pi * (part.m_fFrequency * fPhase + part.m_fPhase));
  const double fScale = 1.0 + part.m_fPulse * fWave;
  cairo_matrix_t matrix;
  cairo_matrix_init_translate(&matrix, part.m_Move.x * fWave + part.m_Pivot.x,
                              part.m_Move.y * fWave + part.m_Pivot.y);
  // Cairo's y points down, so a positive angle turns clockwise on the screen: negate for counterclockwise.
  cairo_matrix_rotate(&matrix, -(part.m_fSwing * fWave + part.m_fSpin * fPhase) * std::numbers::pi / 180.0);
  cairo_matrix_scale(&matrix, fScale, fScale);
  cairo_matrix_translate(&matrix, -part.m_Pivot.x, -part.m_Pivot.y);
  return matrix;
}

// Premultiplied native-endian ARGB to straight RGBA, rounding to the nearest value.
void TakePixels(cairo_surface_t* pSurface, int iSide, tPixels* pOut) {
  // Cairo may still hold pending drawing, so flush before reading its memory.
  cairo_surface_flush(pSurface);
  const uint8_t* pData = cairo_image_surface_get_data(pSurface);
  const int iStride = cairo_image_surface_get_stride(pSurface);
  pOut->m_iWidth = pOut->m_iHeight = iSide;
  pOut->m_vRgba.assign(static_cast<size_t>(iSide) * iSide * 4, 0);
  for (int y = 0; y < iSide; ++y) {
    const uint32_t* pRow = reinterpret_cast<const uint32_t*>(pData + static_cast<size_t>(y) * iStride);
    for (int x = 0; x < iSide; ++x) {
      const uint32_t uArgb = pRow[x];
      const uint32_t uAlpha = uArgb >> 24;
      // Clear pixels keep the zeros from assign, and skipping them avoids dividing by zero below.
      if (uAlpha == 0) continue;
      uint8_t* p = &pOut->m_vRgba[(static_cast<size_t>(y) * iSide + x) * 4];
      for (int c = 0; c < 3; ++c) {
        const uint32_t uPremultiplied = (uArgb >> (16 - 8 * c)) & 0xFF;
        // Adding half the alpha rounds the division: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128.
        p[c] = static_cast<uint8_t>((uPremultiplied * 255 + uAlpha / 2) / uAlpha);
      }
      p[3] = static_cast<uint8_t>(uAlpha);
    }
  }
}

}  // namespace

cSvgDrawing::~cSvgDrawing() {
  if (m_pHandle) g_object_unref(m_pHandle);
}

bool cSvgDrawing::Load(const std::string& sPath, std::string* pError) {
  std::vector<uint8_t> vData;
  if (qel::cDataManager::ReadBuffer(&vData, qel::cPath(sPath), false) != qel::kReadDone) {
    *pError = "cannot read " + sPath;
    return false;
  }
  GError* pGError = nullptr;
  m_pHandle = rsvg_handle_new_from_data(vData.data(), vData.size(), &pGError);
  if (!m_pHandle) {
    *pError = sPath + ": " + TakeError(pGError, "not an SVG drawing");
    return false;
  }
  // The negated range test also refuses NaN, which fails every comparison in it.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(m_pHandle, &m_fWidth, &m_fHeight) ||
      !(m_fWidth > 0.0 && m_fWidth <= kMaxDrawingSide && m_fHeight > 0.0 && m_fHeight <= kMaxDrawingSide)) {
    *pError = sPath + ": the drawing needs a width and a height of at most 4096";
    return false;
  }
  return true;
}

bool cSvgDrawing::Render(const std::vector<tPartSpec>& vParts, const tFramePose& pose, int iCanvas,
                         tPixels* pOut, std::string* pError) const {
  tSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iCanvas, iCanvas), &cairo_surface_destroy);
  tContext context(cairo_create(surface.get()), &cairo_destroy);
  cairo_t* pCairo = context.get();
  // A failed surface puts its context in an error state too, so this one check covers both.
  if (cairo_status(pCairo) != CAIRO_STATUS_SUCCESS) {
    *pError = "cannot make a canvas";
    return false;
  }
  // These also act on points in reverse order: with anchor (50, 50), scale 2, heading 0 and canvas
  // 200, point (60, 50) becomes (10, 0), (20, 0), then (120, 100).
  cairo_translate(pCairo, iCanvas * 0.5, iCanvas * 0.5);
  cairo_rotate(pCairo, -pose.m_fHeading);
  cairo_scale(pCairo, pose.m_fScale, pose.m_fScale);
  cairo_translate(pCairo, -pose.m_Anchor.x, -pose.m_Anchor.y);

  const RsvgRectangle viewport{0.0, 0.0, m_fWidth, m_fHeight};
  const auto renderLayer = [&](const char* pId) {
    GError* pGError = nullptr;
    if (rsvg_handle_render_layer(m_pHandle, pCairo, pId, &viewport, &pGError)) return true;
    *pError = std::string(pId ? pId : "drawing") + ": " + TakeError(pGError, "cannot be drawn");
    return false;
  };
  if (vParts.empty() && !renderLayer(nullptr)) return false;
  // List order is paint order, so later parts cover earlier ones. With every part hidden the frame
  // is transparent and still succeeds.
  for (const tPartSpec& part : vParts) {
    if (!IsPartShown(part, pose.m_fPhase)) continue;
    // Saving the pose matrix here keeps one part's movement from carrying over to the next.
    cairo_save(pCairo);
    const cairo_matrix_t matrix = PartMatrix(part, pose.m_fPhase);
    cairo_transform(pCairo, &matrix);
    const bool bDrawn = renderLayer(("#" + part.m_sId).c_str());
    cairo_restore(pCairo);
    if (!bDrawn) return false;
  }
  TakePixels(surface.get(), iCanvas, pOut);
  return true;
}

// Measures with the same viewport as Render, so the box shares its units, but without any part's
// wave.
std::optional<std::pair<tPoint, tPoint>> cSvgDrawing::GetElementBox(const std::string& sId) const {
  const RsvgRectangle viewport{0.0, 0.0, m_fWidth, m_fHeight};
  RsvgRectangle ink{};
  GError* pGError = nullptr;
  const std::string sFragment = "#" + sId;
  if (!rsvg_handle_get_geometry_for_layer(m_pHandle, sId.empty() ? nullptr : sFragment.c_str(), &viewport,
                                          &ink, nullptr, &pGError)) {
    // Called just to free the error; the text is dropped.
    TakeError(pGError, "");
    return std::nullopt;
  }
  return std::pair{tPoint{ink.x, ink.y}, tPoint{ink.x + ink.width, ink.y + ink.height}};
}

std::optional<tPoint> cSvgDrawing::GetElementCentre(const std::string& sId) const {
  const auto box = GetElementBox(sId);
  if (!box) return std::nullopt;
  return tPoint{(box->first.x + box->second.x) * 0.5, (box->first.y + box->second.y) * 0.5};
}

tPaintedBox PaintedBox(const tPixels& pixels) {
  // Starts inside out, so the first painted pixel sets all four edges and a picture without paint
  // keeps right < left.
  tPaintedBox box{pixels.m_iWidth, pixels.m_iHeight, -1, -1};
  for (int y = 0; y < pixels.m_iHeight; ++y) {
    for (int x = 0; x < pixels.m_iWidth; ++x) {
      if (pixels.m_vRgba[(static_cast<size_t>(y) * pixels.m_iWidth + x) * 4 + 3] == 0) continue;
      box = {std::min(box.m_iLeft, x), std::min(box.m_iTop, y), std::max(box.m_iRight, x),
             std::max(box.m_iBottom, y)};
    }
  }
  return box;
}

// Box edges are inclusive: left 2 and right 5 give 4 columns, or 16 bytes a row. An empty box must
// be ruled out first, as its width or height can be negative.
tPixels CutPixels(const tPixels& pixels, const tPaintedBox& box) {
  tPixels cut;
  cut.m_iWidth = box.GetWidth();
  cut.m_iHeight = box.GetHeight();
  cut.m_vRgba.resize(static_cast<size_t>(cut.m_iWidth) * cut.m_iHeight * 4);
  const size_t iRowBytes = static_cast<size_t>(cut.m_iWidth) * 4;
  for (int y = 0; y < cut.m_iHeight; ++y) {
    const auto itRow = pixels.m_vRgba.begin() +
                       static_cast<std::ptrdiff_t>(((box.m_iTop + y) * pixels.m_iWidth + box.m_iLeft) * 4);
    std::copy(itRow, itRow + static_cast<std::ptrdiff_t>(iRowBytes),
              cut.m_vRgba.begin() + static_cast<std::ptrdiff_t>(y * iRowBytes));
  }
  return cut;
}

// Leaves out the canvas centre: the point 10 units right of the anchor at scale 2 gives (20, 0),
// or (0, 20) with a heading of a quarter turn.
tPoint PlacePoint(const tPoint& point, const tFramePose& pose) {
  const double x = (point.x - pose.m_Anchor.x) * pose.m_fScale;
  const double y = (pose.m_Anchor.y - point.y) * pose.m_fScale;  // y up
  const double c = std::cos(pose.m_fHeading);
  const double s = std::sin(pose.m_fHeading);
  return {x * c - y * s, x * s + y * c};
}

// The result is still in drawing units with y down, so it can go on to PlacePoint. The part's
// display window is not checked.
tPoint MovePartPoint(const tPartSpec& part, double fPhase, const tPoint& point) {
  const cairo_matrix_t matrix = PartMatrix(part, fPhase);
  tPoint moved = point;
  cairo_matrix_transform_point(&matrix, &moved.x, &moved.y);
  return moved;
}

}  // namespace spriteatlas
