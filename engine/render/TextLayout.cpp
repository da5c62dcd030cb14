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

  tTextRect ByWord(std::string_view sText) {
    const char* pEnd = sText.data() + sText.size();
    for (const char* p = sText.data(); p < pEnd;) {
      const char* pStart = p;
      const std::uint32_t uCode = NextCodePoint(p, pEnd);
      if (uCode > kFirstUnstoredCode) continue;
      if (uCode == '^') {
        m_sWord += '^';
        TakeCode(m_sWord, p, pEnd);
      } else if (uCode == '\n') {
        PlaceWord();
        EndLine(m_Colour);
      } else if (uCode == ' ') {
        PlaceWord();
      } else {
        m_sWord.append(pStart, p);
        m_bWordHasText = true;
      }
    }
    PlaceWord();
    if (!m_sLine.empty()) EndLine(m_Colour);
    return m_Layout.m_Bounds;
  }

  tTextRect ByChar(std::string_view sText) {
    const char* pEnd = sText.data() + sText.size();
    for (const char* p = sText.data(); p < pEnd;) {
      const char* pStart = p;
      const std::uint32_t uCode = NextCodePoint(p, pEnd);
      if (uCode > kFirstUnstoredCode) continue;
      if (uCode == '^') {
        m_sLine += '^';
        TakeCode(m_sLine, p, pEnd);
      } else if (uCode == '\n') {
        EndLine(m_Colour);
      } else {
        const std::string_view sChar(pStart, static_cast<size_t>(p - pStart));
        tTextExtent candidate = m_LineExtent;
        Measure(candidate, sChar);
        if (IsTooWide(candidate)) {
          EndLine(m_Colour);
          candidate = {};
          Measure(candidate, sChar);
        }
        m_sLine += sChar;
        m_LineExtent = candidate;
        m_bLineHasText = true;
      }
    }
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

  // The word joins the line after a space, or starts a new line when the two would be too wide.
  void PlaceWord() {
    tTextExtent candidate = m_LineExtent;
    if (!m_sLine.empty()) Measure(candidate, " ");
    Measure(candidate, m_sWord);
    if (IsTooWide(candidate)) {
      EndLine(m_WordColour);
      candidate = {};
      Measure(candidate, m_sWord);
    }
    if (!m_sLine.empty()) {
      m_sLine += ' ';
      m_bLineHasText = true;
    }
    m_sLine += m_sWord;
    m_bLineHasText = m_bLineHasText || m_bWordHasText;
    m_LineExtent = candidate;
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
  return cLineBreaker(layout, pFont, fWidth).ByWord(sText);
}

tTextRect cFont::WrapTextByChar(cTextLayout& layout, const cFont* pFont, std::string_view sText,
                                float fWidth) {
  return cLineBreaker(layout, pFont, fWidth).ByChar(sText);
}

tTextRect cFont::WrapText(cTextLayout& layout, const cFont* pFont, std::string_view sText, float fWidth,
                          bool bCharWrap) {
  if (fWidth < 0.0f) fWidth = kUnboundedWrapWidth;
  return bCharWrap ? WrapTextByChar(layout, pFont, sText, fWidth)
                   : WrapTextByWord(layout, pFont, sText, fWidth);
}

}  // namespace qel
