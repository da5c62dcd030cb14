#pragma once
// One SVG drawing, rasterised with librsvg into frames: the whole drawing turned, scaled and placed
// by a frame transform, each listed part moved by its own wave on top of that.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/spriteatlas/Manifest.h"

typedef struct _RsvgHandle RsvgHandle;

namespace spriteatlas {

// Straight (not premultiplied) RGBA pixels, rows from the top.
struct tPixels {
  int m_iWidth = 0;
  int m_iHeight = 0;
  std::vector<uint8_t> m_vRgba;

  bool operator==(const tPixels& other) const = default;
};

// A rectangle of pixels, inclusive; empty when right < left.
struct tPaintedBox {
  int m_iLeft = 0, m_iTop = 0, m_iRight = -1, m_iBottom = -1;

  int GetWidth() const { return m_iRight - m_iLeft + 1; }
  int GetHeight() const { return m_iBottom - m_iTop + 1; }
  bool operator==(const tPaintedBox& other) const = default;
};

// The smallest box round the pixels with any alpha; empty when none has.
tPaintedBox PaintedBox(const tPixels& pixels);
// The pixels of a non-empty box inside the picture.
tPixels CutPixels(const tPixels& pixels, const tPaintedBox& box);

// Where a frame puts the drawing: the anchor goes to the canvas centre, the drawing is scaled and
// turned counterclockwise by the heading.
struct tFramePose {
  tPoint m_Anchor;
  double m_fScale = 1.0;
  double m_fHeading = 0.0;  // radians, counterclockwise on the screen
  double m_fPhase = 0.0;    // 0..1 through the cycle
};

class cSvgDrawing {
 public:
  cSvgDrawing() = default;
  ~cSvgDrawing();
  cSvgDrawing(const cSvgDrawing&) = delete;
  cSvgDrawing& operator=(const cSvgDrawing&) = delete;

  // Reads the file through the engine's file layer; false with the reason in sError.
  bool Load(const std::string& sPath, std::string* pError);

  double GetWidth() const { return m_fWidth; }
  double GetHeight() const { return m_fHeight; }

  // Draws the parts (the whole drawing without parts) on a transparent square canvas of that side.
  bool Render(const std::vector<tPartSpec>& vParts, const tFramePose& pose, int iCanvas, tPixels* pOut,
              std::string* pError) const;

  // The painted box of an element (the whole drawing for an empty id) in drawing units, as its
  // corners top-left and bottom-right, or none when the drawing has no such id.
  std::optional<std::pair<tPoint, tPoint>> GetElementBox(const std::string& sId) const;
  std::optional<tPoint> GetElementCentre(const std::string& sId) const;

 private:
  RsvgHandle* m_pHandle = nullptr;
  double m_fWidth = 0.0;
  double m_fHeight = 0.0;
};

// A drawing point as the frame places it, relative to the anchor with y pointing up.
tPoint PlacePoint(const tPoint& point, const tFramePose& pose);
// A drawing point moved as the part's wave moves the part at that phase.
tPoint MovePartPoint(const tPartSpec& part, double fPhase, const tPoint& point);

}  // namespace spriteatlas
