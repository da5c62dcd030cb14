#pragma once
// Turns one sprite of the manifest into its sprite areas: one area per heading, each with its frames
// (trimmed pictures and their anchor offsets), hit polygon and markers. Frames with the same pixels
// and offset are kept once.
#include <string>
#include <vector>

#include "tools/spriteatlas/Manifest.h"
#include "tools/spriteatlas/SvgDrawing.h"

namespace spriteatlas {

// A picture, the part of it that its area names (the whole of a trimmed picture, the painted part of
// a painted cell) and the object's position in that part, measured from its bottom-left corner, y up.
struct tFrame {
  tPixels m_Pixels;
  tPaintedBox m_Named;
  double m_fOffsetX = 0.0;
  double m_fOffsetY = 0.0;

  bool operator==(const tFrame& other) const = default;
};

// A frame whose area names all of its picture.
tFrame WholeFrame(tPixels pixels, double fOffsetX, double fOffsetY);

struct tMarker {
  int m_iRed = 0;
  int m_iGreen = 0;
  int m_iBlue = 0;
  tPoint m_Point;  // relative to the object's position, y up
};

struct tArea {
  std::string m_sName;
  double m_fFrameRate = 0.0;
  std::vector<int> m_vFrames;  // indices into the frame list
  std::vector<tPoint> m_vHit;  // relative to the object's position, y up; empty for none
  std::vector<tMarker> m_vMarkers;
};

class cFrameList {
 public:
  // The index of an equal frame already listed, or of the frame appended.
  int Add(tFrame frame);
  // The index of the frame appended, equal ones included (cells keep their places).
  int Append(tFrame frame);
  const std::vector<tFrame>& GetFrames() const { return m_vFrames; }

 private:
  std::vector<tFrame> m_vFrames;
};

// Renders every frame of the sprite (its SVG beside the manifest, in sArtFolder) and appends its areas;
// trimmed, or as the atlas's whole cells when it has them.
bool BuildSpriteAreas(const tSpriteSpec& sprite, const std::string& sArtFolder, const tAtlasSpec& atlas,
                      cFrameList* pFrames, std::vector<tArea>* pAreas, std::string* pError);

}  // namespace spriteatlas
