/*
 * Converts between UTF-8 and UTF-16 and counts, cuts and appends text by code point. The functions
 * that take UTF-8 text first make a repaired copy, because the checked utf8-cpp calls after it
 * throw on invalid input. NextCodePoint instead repairs as it goes, one code point at a time, and
 * makes no copy.
 */
#include "engine/util/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace qel {

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;  // code point written for invalid input

std::string ValidUtf8(std::string_view sText) {
  return utf8::is_valid(sText) ? std::string(sText) : utf8::replace_invalid(sText);
}

bool IsHighSurrogate(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Decodes units up to a 0 unit or iCount units, whichever comes first.
std::string DecodeUtf16(const std::uint16_t* pUnits, std::size_t iCount) {
  std::string sOut;
  sOut.reserve(iCount * 3 + 1);  // three bytes a unit at most: a pair of units gives four
  for (std::size_t i = 0; i < iCount && pUnits[i] != 0; ++i) {
    std::uint32_t uCode = pUnits[i];
    // The bound on i + 1 keeps a high surrogate in the last place from reading past the units.
    if (IsHighSurrogate(uCode) && i + 1 < iCount && IsLowSurrogate(pUnits[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the ++i consumes the low unit as well.
      uCode = 0x10000 + ((uCode - 0xD800) << 10) + (pUnits[++i] - 0xDC00u);
    } else if (IsHighSurrogate(uCode) || IsLowSurrogate(uCode)) {
      // utf8::append throws on a surrogate, so a lone one must be replaced before it gets there.
      uCode = kReplacement;
    }
    utf8::append(static_cast<char32_t>(uCode), sOut);
  }
  return sOut;
}

}  // namespace

std::vector<std::uint16_t> Utf8ToUtf16(std::string_view sText) {
  const std::string sValid = ValidUtf8(sText);
  std::vector<std::uint16_t> vUnits;
  // A UTF-8 byte never yields more than one 16-bit unit, so this size holds the text and its final
  // 0.
  vUnits.reserve(sValid.size() + 1);
  utf8::utf8to16(sValid.begin(), sValid.end(), std::back_inserter(vUnits));
  vUnits.push_back(0);
  return vUnits;
}

std::string Utf16ToUtf8(const std::vector<std::uint16_t>& vUnits) {
  return DecodeUtf16(vUnits.data(), vUnits.size());
}

std::string Utf16ToUtf8(const std::uint16_t* pUnits) {
  if (!pUnits) return std::string();
  std::size_t iCount = 0;
  while (pUnits[iCount] != 0) ++iCount;
  return DecodeUtf16(pUnits, iCount);
}

std::size_t Utf8Length(std::string_view sText) {
  const std::string sValid = ValidUtf8(sText);
  return static_cast<std::size_t>(utf8::distance(sValid.begin(), sValid.end()));
}

std::string Utf8EraseRange(std::string_view sText, std::size_t iFirst, std::size_t iCount) {
  const std::string sValid = ValidUtf8(sText);
  std::string sOut;
  sOut.reserve(sValid.size());
  std::size_t iIndex = 0;
  for (auto it = sValid.begin(); it != sValid.end(); ++iIndex) {
    const auto itStart = it;
    utf8::next(it, sValid.end());
    // Subtracting iFirst, rather than adding iCount to it, cannot overflow, so a huge iCount
    // erases up to the end.
    const bool bErased = iIndex >= iFirst && iIndex - iFirst < iCount;
    if (!bErased) sOut.append(itStart, it);
  }
  return sOut;
}

std::size_t AppendUtf8(std::string& sTarget, const char* pText) {
  const std::string sValid = ValidUtf8(pText ? pText : "");
  sTarget += sValid;
  return Utf8Length(sValid);
}

// p must be before pEnd, as a failure steps one byte on without checking. The bytes E2 82 41 give
// one U+FFFD and leave p at 41; 80 80 takes two calls and gives two.
std::uint32_t NextCodePoint(const char*& p, const char* pEnd) {
  std::uint32_t uCode = 0;
  const utf8::internal::utf_error eError = utf8::internal::validate_next(p, pEnd, uCode);
  if (eError == utf8::internal::UTF8_OK) return uCode;
  // As utf8::replace_invalid: a stray byte is one replacement, a bad sequence one with its trail.
  ++p;
  if (eError != utf8::internal::INVALID_LEAD) {
    while (p < pEnd && utf8::internal::is_trail(*p)) ++p;
  }
  return kReplacement;
}

}  // namespace qel
