// Line breaking by word and by character. The current line is measured as it grows, so a candidate
// (the line with one more word or character) costs only the measuring of what it adds.
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/TextColour.h"
#include "engine/util/Utf8.h"

namespace qel {

class cLineBreaker {
 public:
  cLineBreaker(cTextLayout& layout, const cFont* pFont, float fWidth)
      : m_Layout(layout), m_pFont(pFont), m_fWidth(fWidth), m_sLine(layout.m_sLine), m_sWord(layout.m_sWord) {
    m_Layout.m_iLineCount = 0;
    m_Layout.m_Bounds = {};
    m_sLine.clear();
    m_sWord.clear();
  }

  // By word the text breaks at spaces, by character anywhere; a line break always ends a line.
  tTextRect Run(std::string_view sText, bool bByChar) {
    std::string& sTaking = bByChar ? m_sLine : m_sWord;  // where characters and codes go first
    const char* pEnd = sText.data() + sText.size();
    for (const char* p = sText.data(); p < pEnd;) {
      const char* pStart = p;
      const std::uint32_t uCode = NextCodePoint(p, pEnd);
      if (uCode > kFirstUnstoredCode) continue;
      if (uCode == '^') {
        sTaking += '^';
        TakeCode(sTaking, p, pEnd);
      } else if (uCode == '\n') {
        if (!bByChar) PlaceWord();
        EndLine(m_Colour);
      } else if (bByChar) {
        PlaceCharacter(std::string_view(pStart, static_cast<size_t>(p - pStart)));
      } else if (uCode == ' ') {
        PlaceWord();
      } else {
        m_sWord.append(pStart, p);
        m_bWordHasText = true;
      }
    }
    if (!bByChar) PlaceWord();
    if (!m_sLine.empty()) EndLine(m_Colour);
    return m_Layout.m_Bounds;
  }

 private:
  // p points just after a "^": a colour code starting there is copied into the text and followed.
  void TakeCode(std::string& sText, const char*& p, const char* pEnd) {
    const char* pCode = p;
    if (m_Colour.Apply(p, pEnd)) sText.append(pCode, p);
  }

  void Measure(tTextExtent& extent, std::string_view sText) const {
    if (m_pFont) m_pFont->Measure(extent, sText, true);
  }

  // A line that holds no character beyond colour codes never ends to make room: what does not fit
  // on its own takes it, instead of leaving an empty line before.
  bool IsTooWide(const tTextExtent& candidate) const {
    return m_bLineHasText && candidate.GetRect().m_fWidth > m_fWidth;
  }

  // The piece joins the line (after a space when it is a word), or starts a new line, in the colours
  // given, when the two would be too wide; the line's extent with the piece.
  tTextExtent Fit(std::string_view sPiece, bool bAfterSpace, const cTextColour& newLineColour) {
    tTextExtent candidate = m_LineExtent;
    if (bAfterSpace) Measure(candidate, " ");
    Measure(candidate, sPiece);
    if (IsTooWide(candidate)) {
      EndLine(newLineColour);
      candidate = {};
      Measure(candidate, sPiece);
    }
    return candidate;
  }

  void PlaceCharacter(std::string_view sChar) {
    m_LineExtent = Fit(sChar, false, m_Colour);
    m_sLine += sChar;
    m_bLineHasText = true;
  }

  // A word moved to a new line takes the colours it started in along.
  void PlaceWord() {
    const tTextExtent extent = Fit(m_sWord, !m_sLine.empty(), m_WordColour);
    if (!m_sLine.empty()) {
      m_sLine += ' ';
      m_bLineHasText = true;
    }
    m_sLine += m_sWord;
    m_bLineHasText = m_bLineHasText || m_bWordHasText;
    m_LineExtent = extent;
    m_sWord.clear();
    m_bWordHasText = false;
    m_WordColour = m_Colour;
  }

  // Appends the line with its rectangle; the next line starts in the colours given.
  void EndLine(const cTextColour& nextColour) {
    const tTextRect rect = m_LineExtent.GetRect();
    tTextRect& bounds = m_Layout.m_Bounds;
    if (m_Layout.m_iLineCount == 0) {
      bounds = rect;
    } else {
      bounds.m_fWidth = std::max(bounds.m_fWidth, rect.m_fWidth);
      bounds.m_fHeight += m_pFont ? m_pFont->GetLineHeight() : 0.0f;
    }
    const size_t iIndex = static_cast<size_t>(m_Layout.m_iLineCount++);
    if (iIndex == m_Layout.m_vLines.size()) {
      m_Layout.m_vLines.emplace_back();
      m_Layout.m_vLineRects.emplace_back();
    }
    std::string& sOut = m_Layout.m_vLines[iIndex];
    sOut.clear();
    m_LineColour.AppendCodes(sOut);
    sOut += m_sLine;
    m_Layout.m_vLineRects[iIndex] = rect;

    m_LineColour = nextColour;
    m_sLine.clear();
    m_LineExtent = {};
    m_bLineHasText = false;
  }

  cTextLayout& m_Layout;
  const cFont* m_pFont;
  float m_fWidth;
  std::string& m_sLine;
  std::string& m_sWord;
  tTextExtent m_LineExtent;  // the current line measured
  bool m_bLineHasText = false;
  bool m_bWordHasText = false;
  cTextColour m_Colour;      // after the text read so far
  cTextColour m_WordColour;  // where the current word starts
  cTextColour m_LineColour;  // where the current line starts
};

tTextRect cFont::WrapTextByWord(cTextLayout& layout, const cFont* pFont, std::string_view sText,
                                float fWidth) {
  return cLineBreaker(layout, pFont, fWidth).Run(sText, false);
}

tTextRect cFont::WrapTextByChar(cTextLayout& layout, const cFont* pFont, std::string_view sText,
                                float fWidth) {
  return cLineBreaker(layout, pFont, fWidth).Run(sText, true);
}

tTextRect cFont::WrapText(cTextLayout& layout, const cFont* pFont, std::string_view sText, float fWidth,
                          bool bCharWrap) {
  if (fWidth < 0.0f) fWidth = kUnboundedWrapWidth;
  return bCharWrap ? WrapTextByChar(layout, pFont, sText, fWidth)
                   : WrapTextByWord(layout, pFont, sText, fWidth);
}

}  // namespace qel
