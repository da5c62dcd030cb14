/*
 * Turns placed frames into the two results of an atlas build: one RGBA picture and the Lua text
 * that tells the game where each area's frames lie in it. ComposeAtlas copies pixels and
 * WriteDescription writes coordinates, and both look up a placement by frame index, so they must
 * get the same frame and placement lists and the same atlas size. Areas refer to frames by index
 * too, which lets several areas or steps of a cycle share one picture.
 */
#include "tools/spriteatlas/AtlasOutput.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace spriteatlas {

namespace {

// The shortest text that reads back as the same number.
std::string Number(double f) {
  if (f == 0.0) return "0";  // also for -0
  char aText[32];
  // The shortest form of a double fits well within 32 characters, so the error code is not looked
  // at. to_chars writes no terminating zero, hence the string built from the pointer pair.
  const auto result = std::to_chars(aText, aText + sizeof(aText), f);
  return std::string(aText, result.ptr);
}

void AppendFrames(std::string& sOut, const tArea& area, const std::vector<tFrame>& vFrames,
                  const std::vector<tPlacement>& vPlacements, int iWidth, int iHeight) {
  for (const int i : area.m_vFrames) {
    const tFrame& frame = vFrames[i];
    const tPaintedBox& named = frame.m_Named;
    // An empty frame gives zero here rather than a negative size, and its u and v then stay 0 too.
    const int w = std::max(named.GetWidth(), 0), h = std::max(named.GetHeight(), 0);
    const tPlacement place = vPlacements[i];
    // With an atlas 256 wide, a frame placed at x 10 whose named part starts at column 6 gets u =
    // 16 / 256 = 0.0625.
    const double u = w ? static_cast<double>(place.m_iX + named.m_iLeft) / iWidth : 0.0;
    // Texture coordinates have their origin at the bottom of the picture.
    const double v = h ? 1.0 - static_cast<double>(place.m_iY + named.m_iBottom + 1) / iHeight : 0.0;
    // The u, v, cu and cv values are fractions of the atlas, while dx, dy, w and h stay in pixels.
    sOut += "  {u = " + Number(u) + ", v = " + Number(v) +
            ", cu = " + Number(static_cast<double>(w) / iWidth) +
            ", cv = " + Number(static_cast<double>(h) / iHeight) + ", dx = " + Number(frame.m_fOffsetX) +
            ", dy = " + Number(frame.m_fOffsetY) + ", w = " + Number(w) + ", h = " + Number(h) + "},\n";
  }
}

std::string PointList(const std::vector<tPoint>& vPoints) {
  std::string s = "{";
  for (const tPoint& point : vPoints) s += "{x = " + Number(point.x) + ", y = " + Number(point.y) + "}, ";
  // Drops the last ", ". An empty list has none, and its size of 1 minus 2 would wrap round to a
  // huge length.
  if (!vPoints.empty()) s.resize(s.size() - 2);
  return s + "}";
}

std::string MarkerList(const std::vector<tMarker>& vMarkers) {
  std::string s = "{";
  for (const tMarker& marker : vMarkers) {
    s += "{r = " + Number(marker.m_iRed) + ", g = " + Number(marker.m_iGreen) +
         ", b = " + Number(marker.m_iBlue) + ", x = " + Number(marker.m_Point.x) +
         ", y = " + Number(marker.m_Point.y) + "}, ";
  }
  if (!vMarkers.empty()) s.resize(s.size() - 2);
  return s + "}";
}

}  // namespace

qel::cImage ComposeAtlas(const std::vector<tFrame>& vFrames, const std::vector<tPlacement>& vPlacements,
                         int iWidth, int iHeight) {
  qel::cImage atlas(qel::kFormatR8G8B8A8, iWidth, iHeight, 1);
  uint8_t* pAtlas = atlas.GetLevel(0);
  // Padding and unused room must be transparent, since the copies below touch nothing but the
  // frames' own pixels.
  std::fill(pAtlas, pAtlas + atlas.GetLevelSize(0), uint8_t{0});
  for (size_t i = 0; i < vFrames.size(); ++i) {
    const tPixels& pixels = vFrames[i].m_Pixels;
    const size_t iRowBytes = static_cast<size_t>(pixels.m_iWidth) * 4;
    for (int y = 0; y < pixels.m_iHeight; ++y) {
      // In an atlas 64 high, the top row of a frame placed at y 2 goes to stored row 61.
      const int iRow = iHeight - 1 - (vPlacements[i].m_iY + y);  // stored bottom-up
      std::memcpy(pAtlas + (static_cast<size_t>(iRow) * iWidth + vPlacements[i].m_iX) * 4,
                  pixels.m_vRgba.data() + y * iRowBytes, iRowBytes);
    }
  }
  return atlas;
}

std::string DescriptionHeader(const std::string& sTexture, const std::string& sTool,
                              const std::string& sSource, const std::string& sAdvice) {
  return "Sprite areas of the texture \"" + sTexture + "\", built by tools/" + sTool + " from " + sSource +
         ". " + sAdvice;
}

std::string WriteDescription(const std::string& sTexture, const std::string& sHeader,
                             const std::vector<tArea>& vAreas, const std::vector<tFrame>& vFrames,
                             const std::vector<tPlacement>& vPlacements, int iWidth, int iHeight) {
  // The header must stay on one line: a line break in it would end the Lua comment and leave the
  // rest to be read as code.
  std::string sOut = "-- " + sHeader + "\n";
  sOut += "local texture = \"" + sTexture + "\"\nlocal area\n";
  for (const tArea& area : vAreas) {
    sOut += "\narea = createTextureInfoEx(\"" + area.m_sName + "\")\n";
    sOut += "addTextureInfoExNodes(area, texture, {\n";
    AppendFrames(sOut, area, vFrames, vPlacements, iWidth, iHeight);
    sOut += "}, " + Number(area.m_fFrameRate) + ")\n";
    if (!area.m_vHit.empty()) sOut += "addBoundInfoExNodes(area, " + PointList(area.m_vHit) + ")\n";
    if (!area.m_vMarkers.empty()) sOut += "addPointsInfoExNodes(area, " + MarkerList(area.m_vMarkers) + ")\n";
  }
  return sOut;
}

}  // namespace spriteatlas
