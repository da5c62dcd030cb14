#pragma once
// The sprite batch: textured, coloured 2-D quads, nine-slice frames, text, lines and circles in one
// vertex array, grouped into runs of one texture; Flush draws each run with one draw call, so a pass
// costs one call per texture change. Its arrays are allocated once, at full size.
//
// A pass: Clear, the adds, Flush, with the pass's states set (Begin2D, blend mode). A batch that
// fills up (vertices or runs) flushes what it holds and goes on empty, so adds belong to drawing.
// Rectangles are (x, y, width, height) in 2-D units with y up; texture rectangles (u, v, width,
// height) in texture coordinates with v up.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/Glyph.h"
#include "engine/util/FloatRect.h"

namespace qel {

class cTexture;

// The sprite vertex of the renderer's 2-D vertex format (24 bytes).
struct tSpriteVertex {
  float m_fX;
  float m_fY;
  float m_fZ;          // always 0
  uint32_t m_uColour;  // ARGB
  float m_fU;
  float m_fV;
};
static_assert(sizeof(tSpriteVertex) == 24);

inline constexpr tFloatRect kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};  // texture rectangle of a whole texture

class cSpriteBatch {
 public:
  static constexpr int kMaxVertices = 65536;  // vertices per batch; the last slot is never used
  static constexpr int kMaxRuns = 500;        // texture runs per batch before a flush

  // Consecutive vertices on one texture (null: untextured).
  struct tRun {
    const cTexture* m_pTexture = nullptr;
    int m_iFirst = 0;
    int m_iCount = 0;
  };

  cSpriteBatch();
  cSpriteBatch(const cSpriteBatch&) = delete;
  cSpriteBatch& operator=(const cSpriteBatch&) = delete;

  // Drops every run; the vertices are overwritten by the next adds.
  void Clear();
  // Room for iCount vertices on the texture, to fill at once; null when iCount is not below
  // kMaxVertices (logged) or not positive.
  tSpriteVertex* Reserve(const cTexture* pTexture, int iCount);

  void AddQuad(const cTexture* pTexture, const tFloatRect& uv, const tFloatRect& rect, uint32_t uColour);
  // Nine-slice: corners of the border size (fBorderX, fBorderY) unstretched, edges stretched along
  // one side, the centre (when wanted) both ways; (fBorderU, fBorderV) is the border in the texture.
  void AddFrame(const cTexture* pTexture, const tFloatRect& uv, float fBorderU, float fBorderV,
                const tFloatRect& rect, float fBorderX, float fBorderY, bool bCentre, uint32_t uColour);

  // Text runs: one glyph quad per code point up to 0xFFFF on the font's texture, from the pen at
  // (floor(x), floor(y)) on the baseline, corners floored so text stays sharp. Nothing without a font.
  void DrawText(const cGlyphSource* pFont, std::string_view sText, float x, float y, uint32_t uColour);
  // The same with colour codes ("^RRGGBBAA", "^0".."^7", "^^" back to the previous colour), which
  // are not drawn. The colour starts as *pColour (white without one), and the colour in force at the
  // end is written back, so a text split into lines goes on in its colour.
  void DrawColoredText(const cGlyphSource* pFont, std::string_view sText, float x, float y,
                       uint32_t* pColour);
  // The caret: the font's "_" glyph at the pen.
  void DrawCaret(const cGlyphSource* pFont, float x, float y, uint32_t uColour);

  // An untextured band of the thickness from (fFromX, fFromY) to (fToX, fToY); u runs along it.
  void AddLine(const tFloatRect& uv, float fFromX, float fFromY, float fToX, float fToY, float fThickness,
               uint32_t uColour);
  // A circle or sector of iSegments triangles (at least 3) from fStart to fEnd (radians); the
  // texture rectangle is mapped onto the circle's square. Answers the segments added (0 when none).
  int AddCircle(const cTexture* pTexture, const tFloatRect& uv, float fCentreX, float fCentreY, float fRadius,
                int iSegments, float fStart, float fEnd, uint32_t uColour);

  // Draws every run in order through the renderer; the batch keeps its contents.
  void Flush();

  int GetRunCount() const { return m_iRunCount; }
  const tRun& GetRun(int iRun) const { return m_pRuns[iRun]; }
  int GetVertexCount() const;  // vertices in use
  const tSpriteVertex* GetVertices() const { return m_pVertices.get(); }

 private:
  void AddGlyph(const cTexture* pTexture, const tGlyph& glyph, float fPenX, float fPenY, uint32_t uColour);
  // Glyphs along the pen; with colour codes, uColour follows them and ends as the colour in force.
  void DrawGlyphRun(const cGlyphSource& font, std::string_view sText, float x, float y, uint32_t& uColour,
                    bool bColourCodes);
  void FlushAndClear();

  std::unique_ptr<tSpriteVertex[]> m_pVertices;
  std::unique_ptr<tRun[]> m_pRuns;
  int m_iRunCount = 0;
};

// The engine core's shared batch, made with it and destroyed with it.
cSpriteBatch* CreateSpriteBatch();
void DestroySpriteBatch(cSpriteBatch*& pBatch);

}  // namespace qel
