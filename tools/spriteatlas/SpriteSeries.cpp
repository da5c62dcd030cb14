/*
 * Renders a sprite's headings and animation frames and gathers them into areas with hit polygons
 * and markers. BuildSpriteAreas first measures how far the moved parts reach from the anchor, to
 * get one square canvas side for all frames with the anchor at its centre. Each rendered canvas is
 * then trimmed, or kept whole as a cell, and goes into the frame list that sprites share; the area
 * stores its index. Hit shapes and markers follow once the heading's frames are known, and
 * everything is measured from the anchor with y up.
 */
#include "tools/spriteatlas/SpriteSeries.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace spriteatlas {

namespace {

constexpr int kCanvasMargin = 4;            // pixels round the farthest painted point, for antialiasing
constexpr double kMaxCanvasReach = 2048.0;  // pixels a frame may reach from its anchor
constexpr double kPointStep = 100.0;        // marker and hit points are rounded to 1/100 pixel

// For example 12.3456 becomes 1234.56, then 1235, then 12.35.
double RoundPoint(double f) { return std::round(f * kPointStep) / kPointStep; }

// The farthest any painted point of a frame gets from the anchor, in drawing units.
double FrameReach(const cSvgDrawing& drawing, const tSpriteSpec& sprite, double fPhase, std::string* pError) {
  const std::vector<tPartSpec> vWhole(1);  // the whole drawing as one unmoved part
  double fReach = 0.0;
  for (const tPartSpec& part : sprite.m_vParts.empty() ? vWhole : sprite.m_vParts) {
    const auto box = drawing.GetElementBox(part.m_sId);
    if (!box) {
      *pError = "no element \"" + part.m_sId + "\" in " + sprite.m_sSvg;
      // A reach is never negative, so -1 can stand for failure.
      return -1.0;
    }
    // Moving, turning and scaling keep a box's farthest point at one of its corners, so four
    // points are enough. Parts count even at phases in which they are not drawn, which can make
    // the canvas larger than needed but not too small.
    for (const tPoint corner : {box->first, tPoint{box->second.x, box->first.y},
                                tPoint{box->first.x, box->second.y}, box->second}) {
      const tPoint moved = MovePartPoint(part, fPhase, corner);
      fReach = std::max(fReach, std::hypot(moved.x - sprite.m_Anchor.x, moved.y - sprite.m_Anchor.y));
    }
  }
  return fReach;
}

// An even canvas side that holds every frame of the sprite turned any way about its anchor.
int CanvasSide(const cSvgDrawing& drawing, const tSpriteSpec& sprite, std::string* pError) {
  double fReach = 0.0;
  for (int iFrame = 0; iFrame < sprite.m_iFrames; ++iFrame) {
    const double f = FrameReach(drawing, sprite, static_cast<double>(iFrame) / sprite.m_iFrames, pError);
    if (f < 0.0) return 0;
    fReach = std::max(fReach, f);
  }
  // Checked before the cast below, so that the side is sure to fit an int.
  if (!(fReach * sprite.m_fScale <= kMaxCanvasReach)) {
    *pError = "the drawing reaches too far from its anchor";
    return 0;
  }
  // A reach of 10.2 units at scale 2 is 20.4 pixels, rounded up to 21, which gives a side of 46.
  // The even side puts the anchor on the border between two pixels, and the margin keeps the
  // result above 0, the value that means failure.
  return 2 * static_cast<int>(std::ceil(fReach * sprite.m_fScale)) + kCanvasMargin;
}

// The painted part of a canvas, with the anchor (the canvas centre) as offset.
bool TrimFrame(const tPixels& canvas, tFrame* pFrame, std::string* pError) {
  const tPaintedBox box = PaintedBox(canvas);
  // The offsets run from the trimmed picture's bottom-left corner to the anchor. On a canvas of 46
  // the centre is 23, so a box with left 13 and bottom row 32 gives offsets 10 and 33 - 23 = 10.
  const double fCentre = canvas.m_iWidth * 0.5;
  if (box.m_iRight < box.m_iLeft) {  // nothing painted: an empty frame at the anchor
    *pFrame = tFrame{};
    return true;
  }
  // Paint on the outermost pixels may have been cut off by the canvas, so the frame is refused
  // rather than stored incomplete.
  if (box.m_iLeft == 0 || box.m_iTop == 0 || box.m_iRight == canvas.m_iWidth - 1 ||
      box.m_iBottom == canvas.m_iHeight - 1) {
    *pError = "a frame reaches the edge of its canvas";
    return false;
  }
  *pFrame = WholeFrame(CutPixels(canvas, box), fCentre - box.m_iLeft, box.m_iBottom + 1 - fCentre);
  return true;
}

// The whole canvas as a frame; its area names the whole, or with bPainted the painted part (the whole
// when nothing is painted).
tFrame CellFrame(tPixels canvas, bool bPainted) {
  // Without bPainted this relies on a default box counting as empty, so that the next line
  // replaces it with the whole canvas.
  tPaintedBox box = bPainted ? PaintedBox(canvas) : tPaintedBox{};
  if (box.m_iRight < box.m_iLeft) box = {0, 0, canvas.m_iWidth - 1, canvas.m_iHeight - 1};
  tFrame frame;
  // Measured from the corner of the named part, not of the cell, to match the coordinates written
  // for the area. The canvas size is needed here, so the pixels are moved out afterwards.
  frame.m_fOffsetX = canvas.m_iWidth * 0.5 - box.m_iLeft;
  frame.m_fOffsetY = box.m_iBottom + 1 - canvas.m_iHeight * 0.5;
  frame.m_Pixels = std::move(canvas);
  frame.m_Named = box;
  return frame;
}

// The box round all frames of an area, relative to the anchor.
std::vector<tPoint> FramesBox(const std::vector<tFrame>& vFrames, const std::vector<int>& vIndices) {
  double fLeft = 0, fBottom = 0, fRight = 0, fTop = 0;
  bool bAny = false;
  for (const int i : vIndices) {
    const tFrame& frame = vFrames[i];
    // An empty frame has no extent and would otherwise pull the box towards the anchor.
    if (frame.m_Named.GetWidth() <= 0) continue;
    // The offset leads from the corner to the anchor, so its negative is the corner seen from the
    // anchor. Offsets of 10 and 10 with a size of 20 by 18 span -10 to 10 across and -10 to 8
    // upwards.
    const double l = -frame.m_fOffsetX, b = -frame.m_fOffsetY;
    const double r = l + frame.m_Named.GetWidth(), t = b + frame.m_Named.GetHeight();
    // The first frame sets the limits outright; comparing it with the initial zeros would force
    // the anchor into every box.
    fLeft = bAny ? std::min(fLeft, l) : l;
    fBottom = bAny ? std::min(fBottom, b) : b;
    fRight = bAny ? std::max(fRight, r) : r;
    fTop = bAny ? std::max(fTop, t) : t;
    bAny = true;
  }
  if (!bAny) return {};
  // Counterclockwise from the bottom left, with y up.
  return {{fLeft, fBottom}, {fRight, fBottom}, {fRight, fTop}, {fLeft, fTop}};
}

// Markers take the element's centre from the drawing and the heading's pose; the part's own wave
// settings are not passed on, so a marker does not follow an animated part.
bool PlaceMarkers(const cSvgDrawing& drawing, const tSpriteSpec& sprite, const tFramePose& pose, tArea* pArea,
                  std::string* pError) {
  for (const tMarkerSpec& spec : sprite.m_vMarkers) {
    const std::optional<tPoint> centre = drawing.GetElementCentre(spec.m_sId);
    if (!centre) {
      *pError = "no marker element \"" + spec.m_sId + "\" in " + sprite.m_sSvg;
      return false;
    }
    const tPoint point = PlacePoint(*centre, pose);
    pArea->m_vMarkers.push_back(
        {spec.m_iRed, spec.m_iGreen, spec.m_iBlue, {RoundPoint(point.x), RoundPoint(point.y)}});
  }
  return true;
}

}  // namespace

tFrame WholeFrame(tPixels pixels, double fOffsetX, double fOffsetY) {
  tFrame frame;
  // The size must be read before the pixels are moved away on the next line.
  frame.m_Named = {0, 0, pixels.m_iWidth - 1, pixels.m_iHeight - 1};
  frame.m_Pixels = std::move(pixels);
  frame.m_fOffsetX = fOffsetX;
  frame.m_fOffsetY = fOffsetY;
  return frame;
}

int cFrameList::Add(tFrame frame) {
  // Equality covers the pixels, the named box and both offsets, so one picture at two offsets
  // stays two frames. The search is linear and compares against the whole list, including frames
  // of sprites built earlier.
  const auto it = std::find(m_vFrames.begin(), m_vFrames.end(), frame);
  if (it != m_vFrames.end()) return static_cast<int>(it - m_vFrames.begin());
  return Append(std::move(frame));
}

int cFrameList::Append(tFrame frame) {
  m_vFrames.push_back(std::move(frame));
  return static_cast<int>(m_vFrames.size()) - 1;
}

// On failure, frames already listed and the areas of finished headings stay in the output lists,
// so the caller must not use them as a complete result.
bool BuildSpriteAreas(const tSpriteSpec& sprite, const std::string& sArtFolder, const tAtlasSpec& atlas,
                      cFrameList* pFrames, std::vector<tArea>* pAreas, std::string* pError) {
  const int iCell = atlas.m_iCell;
  cSvgDrawing drawing;
  if (!drawing.Load(sArtFolder + "/" + sprite.m_sSvg, pError)) return false;
  const int iReach = CanvasSide(drawing, sprite, pError);  // also checks the parts
  // A cell replaces the measured side, but a failed measurement still gives 0 and ends the build.
  const int iCanvas = iReach > 0 && iCell > 0 ? iCell : iReach;
  if (iCanvas == 0) return false;
  for (int iHeading = 0; iHeading < sprite.m_iHeadings; ++iHeading) {
    tArea area;
    area.m_sName = sprite.m_iHeadings == 1
                       ? sprite.m_sArea
                       : sprite.m_sArea + (sprite.m_bSeries ? "" : "_") + std::to_string(iHeading);
    area.m_fFrameRate = sprite.m_fFrameRate;
    // The angle is in radians: heading 2 of 8 is a quarter turn.
    tFramePose pose{sprite.m_Anchor, sprite.m_fScale, 2.0 * std::numbers::pi * iHeading / sprite.m_iHeadings,
                    0.0};
    for (int iFrame = 0; iFrame < sprite.m_iFrames; ++iFrame) {
      // The phase stops short of 1, which would repeat the first frame of a looping cycle: four
      // frames get 0, 0.25, 0.5 and 0.75.
      pose.m_fPhase = static_cast<double>(iFrame) / sprite.m_iFrames;
      tPixels canvas;
      tFrame frame;
      // The order matters: TrimFrame needs a canvas that Render has filled, and it is skipped for
      // cells, which keep their full size.
      if (!drawing.Render(sprite.m_vParts, pose, iCanvas, &canvas, pError) ||
          (iCell == 0 && !TrimFrame(canvas, &frame, pError))) {
        *pError = area.m_sName + ": " + *pError;
        return false;
      }
      // Indices stay valid while the list grows, whereas pointers into it would not.
      area.m_vFrames.push_back(iCell > 0
                                   ? pFrames->Append(CellFrame(std::move(canvas), atlas.m_bPaintedCells))
                                   : pFrames->Add(std::move(frame)));
    }
    // The loop leaves the last frame's phase in the pose; hit points and markers are placed with
    // phase 0.
    pose.m_fPhase = 0.0;
    // Needs the finished frame indices of this heading, so it has to come after the loop.
    if (sprite.m_bHitBox) area.m_vHit = FramesBox(pFrames->GetFrames(), area.m_vFrames);
    for (const tPoint& point : sprite.m_vHit) {
      const tPoint placed = PlacePoint(point, pose);
      area.m_vHit.push_back({RoundPoint(placed.x), RoundPoint(placed.y)});
    }
    if (!PlaceMarkers(drawing, sprite, pose, &area, pError)) return false;
    pAreas->push_back(std::move(area));
  }
  return true;
}

}  // namespace spriteatlas
