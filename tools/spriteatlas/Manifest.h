#pragma once
// The manifest of one atlas: art/<atlas>/atlas.lua returns a table that names the atlas and lists
// its sprites. A sprite is one SVG drawing turned into a series of frames: headings (the whole
// drawing turned in equal steps) times animation frames (its parts moved by waves).
#include <string>
#include <vector>

namespace spriteatlas {

struct tPoint {
  double x = 0.0;
  double y = 0.0;
};

// One element of the drawing (by its SVG id), drawn in list order. Each frame of a cycle of n frames
// has the phase t = frame / n; the wave a = sin(2 pi (freq t + phase)) moves the part by move x a,
// turns it about the pivot by swing x a + spin x t degrees and scales it about the pivot by
// 1 + pulse x a. A part is drawn only in the frames whose phase lies in [from, to): construction
// and clearing series add or take away parts frame by frame.
struct tPartSpec {
  std::string m_sId;
  tPoint m_Pivot;
  tPoint m_Move;
  double m_fSwing = 0.0;      // degrees at the wave's peak
  double m_fSpin = 0.0;       // degrees over one cycle
  double m_fPulse = 0.0;      // scale change at the wave's peak
  double m_fPhase = 0.0;      // cycles
  double m_fFrequency = 1.0;  // waves per cycle
  double m_fFrom = 0.0;       // first phase the part is drawn in
  double m_fTo = 1.0;         // phase from which on it is no longer drawn
};

// A marker point: the centre of an SVG element, with the colour that names it.
struct tMarkerSpec {
  std::string m_sId;
  int m_iRed = 0;
  int m_iGreen = 0;
  int m_iBlue = 0;
};

struct tSpriteSpec {
  // The area name; with several headings "<area>_<heading>", or "<area><heading>" in a series.
  std::string m_sArea;
  std::string m_sSvg;         // file name beside the manifest
  tPoint m_Anchor;            // the object's position in the drawing (SVG units, y down)
  double m_fScale = 1.0;      // pixels per SVG unit
  double m_fFrameRate = 0.0;  // frames per second of the area
  int m_iHeadings = 1;     // heading h faces h x 360 / headings degrees counterclockwise from the drawing's
  int m_iFrames = 1;       // frames of one cycle
  bool m_bSeries = false;  // headings named as the game's direction series look them up ("run0".."run7")
  std::vector<tPartSpec> m_vParts;  // empty: the whole drawing, unmoved
  std::vector<tMarkerSpec> m_vMarkers;
  bool m_bHitBox = false;      // hit polygon: the box round all frames of the area
  std::vector<tPoint> m_vHit;  // or these points of the drawing (SVG units)
};

struct tAtlasSpec {
  std::string m_sName;    // texture name and file name
  std::string m_sFolder;  // below the data folder, e.g. "texture/units"
  int m_iWidth = 256;     // atlas width in pixels; the height is the power of two that fits
  int m_iPadding = 2;     // transparent pixels between frames
  // Above 0: a grid of whole cells of this side (pixels), for textures drawn whole or by tile (particles).
  // Frames are neither trimmed nor merged and fill the picture row by row from the top left, without
  // padding; each drawing's anchor is its cell's centre.
  int m_iCell = 0;
  // With cells: each frame's area names only the painted part of its cell, as a trimmed frame's does, so
  // that a particle's quad can leave out what would only draw transparent pixels. The cells stay whole.
  bool m_bPaintedCells = false;
  std::vector<tSpriteSpec> m_vSprites;
};

// Reads and checks a manifest; false with the reason in sError.
bool ReadManifest(const std::string& sPath, tAtlasSpec* pAtlas, std::string* pError);

}  // namespace spriteatlas
