/*
 * Decodes the colour code that follows a caret and strips such codes from text. StripColorCodes
 * relies on ParseColor to move the position only on success, so both agree on what counts as a
 * code.
 */
#include "engine/util/ColorCode.h"

namespace qel {

namespace {

constexpr int kColourDigits = 8;         // hexadecimal digits of a full colour code, RRGGBBAA
constexpr std::uint32_t kOpaque = 0xFF;  // alpha of the fixed colours

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseColor(std::uint32_t* pColour, const char*& pPos, const char* pEnd, std::uint32_t uStartColour) {
  const char* p = pPos;
  if (!p || p >= pEnd) return false;
  std::uint32_t uColour = 0;
  if (*p == '^') {
    uColour = uStartColour;
    p += 1;
  } else {
    std::uint32_t uDigits = 0;
    int iCount = 0;
    for (; iCount < kColourDigits && p + iCount < pEnd && HexValue(p[iCount]) >= 0; ++iCount) {
      uDigits = uDigits << 4 | static_cast<std::uint32_t>(HexValue(p[iCount]));
    }
    if (iCount == kColourDigits) {
      // FF800040 becomes 0x40FF8000.
      uColour = uDigits >> 8 | (uDigits & 0xFF) << 24;  // RRGGBBAA to AARRGGBB
      p += kColourDigits;
    } else if (iCount > 0 && *p >= '0' && *p <= '7') {
      // With fewer than eight hexadecimal digits only the first is taken, its bits switching red,
      // green and blue: 5 gives 0xFFFF00FF, and in "12ab" the "2ab" stays text.
      const int iBits = *p - '0';
      uColour =
          kOpaque << 24 | (iBits & 4 ? 0xFF0000u : 0) | (iBits & 2 ? 0xFF00u : 0) | (iBits & 1 ? 0xFFu : 0);
      p += 1;
    } else {
      return false;
    }
  }
  if (pColour) *pColour = uColour;
  pPos = p;
  return true;
}

std::string StripColorCodes(std::string_view sText) {
  std::string sOut;
  sOut.reserve(sText.size());
  const char* pEnd = sText.data() + sText.size();
  for (const char* p = sText.data(); p < pEnd;) {
    const char c = *p++;
    // A caret without a valid code is kept, and the scan goes on right after it.
    if (c != '^' || !ParseColor(nullptr, p, pEnd, 0)) sOut += c;
  }
  return sOut;
}

}  // namespace qel
