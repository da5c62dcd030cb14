#include "engine/render/TextColour.h"

#include <utility>

#include "engine/util/ColorCode.h"

namespace qel {

namespace {

constexpr int kCodeDigits = 8;  // hexadecimal digits of a written colour, RRGGBBAA

}  // namespace

bool cTextColour::Apply(const char*& p, const char* pEnd) {
  if (p < pEnd && *p == '^') {
    ++p;
    std::swap(m_Current, m_Previous);
    return true;
  }
  std::uint32_t uArgb = 0;
  if (!ParseColor(&uArgb, p, pEnd, 0)) return false;
  m_Previous = m_Current;
  m_Current = {false, uArgb};
  return true;
}

void cTextColour::AppendCode(std::string& sOut, const tColour& colour) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  sOut += '^';
  if (colour.m_bStart) {
    sOut += '^';
    return;
  }
  const std::uint32_t uRgba = colour.m_uArgb << 8 | colour.m_uArgb >> 24;
  for (int i = kCodeDigits - 1; i >= 0; --i) sOut += kHexDigits[uRgba >> (i * 4) & 0xF];
}

void cTextColour::AppendCodes(std::string& sOut) const {
  // From a fresh state, a first code gives the previous colour and a second the current one; "^^"
  // as the second code returns to the start colour.
  if (!m_Previous.m_bStart) {
    AppendCode(sOut, m_Previous);
    AppendCode(sOut, m_Current);
  } else if (!m_Current.m_bStart) {
    AppendCode(sOut, m_Current);
  }
}

}  // namespace qel
