#pragma once
// The result of breaking a text into lines (cFont::WrapText): the line texts with their colour
// codes, each line's measured rectangle relative to its own pen start and baseline, and the bounding
// rectangle of the whole text. A line that starts inside a coloured span begins with the codes that
// restore the colours it starts in, so every line draws right from the caller's start colour.
//
// A layout keeps its buffers between uses: wrapping again into the same layout allocates nothing
// once they are large enough.
#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace qel {

class cTextLayout {
 public:
  int GetLineCount() const { return m_iLineCount; }
  // Lines 0 to GetLineCount() - 1.
  const std::string& GetLine(int i) const { return m_vLines[static_cast<size_t>(i)]; }
  const tTextRect& GetLineRect(int i) const { return m_vLineRects[static_cast<size_t>(i)]; }
  const tTextRect& GetBounds() const { return m_Bounds; }

 private:
  friend class cLineBreaker;

  std::vector<std::string> m_vLines;  // only the first m_iLineCount are in use; the rest keep their buffers
  std::vector<tTextRect> m_vLineRects;
  int m_iLineCount = 0;
  tTextRect m_Bounds;
  std::string m_sLine;  // work buffers of the line breaker
  std::string m_sWord;
};

}  // namespace qel
