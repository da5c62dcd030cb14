#include "tools/fontgen/ResourceIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/spriteatlas/SvgDrawing.h"

namespace fontgen {

namespace {

constexpr int kIconSpacing = 1;        // clear pixels before and after an icon along the line
constexpr double kMaxAspect = 1.5;     // an icon is at most this many times as wide as the band is high
constexpr int kCanvasMargin = 4;       // pixels round the drawing, for antialiasing
constexpr double kMeasureScale = 8.0;  // pixels per drawing unit of the drawing that finds the painted box
constexpr const char* kIconFolder = "items";

struct tIconSpec {
  std::uint32_t uCode;
  const char* pSvg;
  const char* pPart;  // the resource's pickup without its shadow: one plain shape reads best this small
};

const tIconSpec kIcons[] = {
    {0xBD, "food.svg", "crate"}, {0xBC, "wood.svg", "logs"},  {0xBE, "money.svg", "stack"},
    {0x2030, "gas.svg", "can"},  {0x2260, "bone.svg", "one"},
};

// The part drawn with the pose and the box of what it paints; false with a message when it paints
// nothing or cannot be drawn.
bool DrawTrimmed(const spriteatlas::cSvgDrawing& drawing, const std::vector<spriteatlas::tPartSpec>& vParts,
                 const spriteatlas::tFramePose& pose, int iCanvas, const std::string& sPath,
                 spriteatlas::tPixels& pixels, spriteatlas::tPaintedBox& box) {
  std::string sError;
  if (!drawing.Render(vParts, pose, iCanvas, &pixels, &sError)) {
    std::fprintf(stderr, "fontgen: %s: %s\n", sPath.c_str(), sError.c_str());
    return false;
  }
  box = spriteatlas::PaintedBox(pixels);
  if (box.m_iRight < box.m_iLeft) {
    std::fprintf(stderr, "fontgen: %s paints nothing\n", sPath.c_str());
    return false;
  }
  return true;
}

// The icon's pixels: the part scaled to fit the band's height (and the widest aspect), trimmed to
// what it paints. A first drawing at a fine scale finds the painted box the second one fits.
bool DrawIcon(const std::string& sArtFolder, const tIconSpec& icon, int iHeight,
              spriteatlas::tPixels& pixels) {
  const std::string sPath = sArtFolder + "/" + kIconFolder + "/" + icon.pSvg;
  spriteatlas::cSvgDrawing drawing;
  std::string sError;
  if (!drawing.Load(sPath, &sError)) {
    std::fprintf(stderr, "fontgen: %s\n", sError.c_str());
    return false;
  }
  std::vector<spriteatlas::tPartSpec> vParts(1);
  vParts[0].m_sId = icon.pPart;
  const double fSide = std::max(drawing.GetWidth(), drawing.GetHeight());
  const spriteatlas::tFramePose whole{{drawing.GetWidth() * 0.5, drawing.GetHeight() * 0.5}, kMeasureScale};
  const int iMeasureCanvas = static_cast<int>(std::ceil(fSide * kMeasureScale)) + 2 * kCanvasMargin;
  spriteatlas::tPaintedBox box;
  if (!DrawTrimmed(drawing, vParts, whole, iMeasureCanvas, sPath, pixels, box)) return false;
  // The painted box back in drawing units.
  const auto toDrawing = [&](int iPixel, double fAnchor) {
    return fAnchor + (iPixel - iMeasureCanvas * 0.5) / kMeasureScale;
  };
  const double fLeft = toDrawing(box.m_iLeft, whole.m_Anchor.x);
  const double fTop = toDrawing(box.m_iTop, whole.m_Anchor.y);
  const double fWidth = toDrawing(box.m_iRight + 1, whole.m_Anchor.x) - fLeft;
  const double fHeight = toDrawing(box.m_iBottom + 1, whole.m_Anchor.y) - fTop;
  // A pixel less than the band, for the antialiased edges the drawing paints beyond its outline.
  const double fFit = iHeight - 1.0;
  const double fScale = std::min(fFit / fHeight, kMaxAspect * fFit / fWidth);
  const spriteatlas::tFramePose fitted{{fLeft + fWidth * 0.5, fTop + fHeight * 0.5}, fScale};
  const int iCanvas = static_cast<int>(std::ceil(std::max(fWidth, fHeight) * fScale)) + 2 * kCanvasMargin;
  spriteatlas::tPixels canvas;
  if (!DrawTrimmed(drawing, vParts, fitted, iCanvas, sPath, canvas, box)) return false;
  pixels = spriteatlas::CutPixels(canvas, box);
  return true;
}

}  // namespace

bool DrawResourceIcons(const std::string& sArtFolder, tIconBand band, std::vector<tRenderedGlyph>& vGlyphs) {
  const int iHeight = band.m_iTop - band.m_iBottom;
  for (const tIconSpec& icon : kIcons) {
    spriteatlas::tPixels pixels;
    if (!DrawIcon(sArtFolder, icon, iHeight, pixels)) return false;
    const auto it = std::find_if(vGlyphs.begin(), vGlyphs.end(),
                                 [&](const tRenderedGlyph& glyph) { return glyph.m_uCode == icon.uCode; });
    tRenderedGlyph& glyph = it != vGlyphs.end() ? *it : vGlyphs.emplace_back();
    glyph = {};
    glyph.m_uCode = icon.uCode;
    glyph.m_iWidth = pixels.m_iWidth;
    glyph.m_iHeight = pixels.m_iHeight;
    glyph.m_iBearingX = kIconSpacing;
    // Centred in the band: the trimmed picture may be a pixel lower than the band.
    glyph.m_iBearingY = band.m_iBottom + (iHeight + pixels.m_iHeight + 1) / 2;
    glyph.m_iAdvanceX = pixels.m_iWidth + 2 * kIconSpacing;
    glyph.m_vRgba = std::move(pixels.m_vRgba);
  }
  return true;
}

}  // namespace fontgen
