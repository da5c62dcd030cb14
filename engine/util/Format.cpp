#include "engine/util/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/util/StringUtil.h"
#include "engine/util/Utf8.h"

namespace qel {

const cFormatArg g_EmptyFormatArg;

namespace {

constexpr int kArgSlots = 10;               // argument slots of one call: seven given, three always empty
constexpr size_t kMaxConversionChars = 31;  // characters after "%", conversion letter included
constexpr size_t kMaxNumberChars = 30;      // characters of a formatted number after its sign
constexpr int kMaxFieldWidth = 1024;        // widest field a conversion may ask for, in characters
constexpr int kDefaultPrecision = 6;        // digits after the point of a real without a precision
constexpr int kExponentChars = 5;           // "e+000": letter, sign and three digits
constexpr double kTwoTo64 = 18446744073709551616.0;  // first magnitude whose whole part leaves 64 bits

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsFlag(char c) { return c == '#' || c == '+' || c == '-' || c == '.' || IsDigit(c); }
bool IsConversionLetter(char c) { return c != '\0' && std::strchr("ACEGPSXacdefginosux", c) != nullptr; }

// Reads the run of digits at sText[i] (zeros included) and moves i past it; saturates at the widest field.
int ReadNumber(std::string_view sText, size_t& i) {
  int iValue = 0;
  for (; i < sText.size() && IsDigit(sText[i]); ++i) {
    iValue = iValue >= kMaxFieldWidth ? kMaxFieldWidth : iValue * 10 + (sText[i] - '0');
  }
  return iValue;
}

// Places prefix and body in a field of iWidth characters; iBodyChars is the body's width in characters.
// Zero fill goes between prefix and body, spaces before both (right-justified) or after (left).
void AppendField(std::string& sOut, std::string_view sPrefix, std::string_view sBody, size_t iBodyChars,
                 int iWidth, bool bLeft, bool bZeroFill) {
  const size_t iUsed = sPrefix.size() + iBodyChars;
  const size_t iField = static_cast<size_t>(std::clamp(iWidth, 0, kMaxFieldWidth));
  const size_t iFill = iField > iUsed ? iField - iUsed : 0;
  if (!bLeft && !bZeroFill) sOut.append(iFill, ' ');
  sOut += sPrefix;
  if (!bLeft && bZeroFill) sOut.append(iFill, '0');
  sOut += sBody;
  if (bLeft) sOut.append(iFill, ' ');
}

// Chars and texts: an optional leading "-" (left justification), then the width; no precision.
void FormatTextField(std::string& sOut, std::string_view sText, size_t iChars, std::string_view sConversion) {
  const bool bLeft = !sConversion.empty() && sConversion[0] == '-';
  const std::string sWidth(sConversion.substr(bLeft ? 1 : 0));
  AppendField(sOut, "", sText, iChars, StrToInt(sWidth.c_str()), bLeft, false);
}

void FormatIntField(std::string& sOut, int iValue, std::string_view sConversion) {
  bool bAlternate = false, bLeft = false, bZeroFill = false;
  int iWidth = 0;
  char cForm = 'd';
  for (size_t i = 0; i < sConversion.size();) {
    const char c = sConversion[i];
    if (c >= '1' && c <= '9') {
      iWidth = ReadNumber(sConversion, i);
      continue;
    }
    if (c == '#') bAlternate = true;
    if (c == '-') bLeft = true;
    if (c == '0') bZeroFill = true;
    if (c == 'd' || c == 'i') cForm = 'd';
    if (c == 'u' || c == 'o' || c == 'x' || c == 'X') cForm = c;
    ++i;
  }

  const bool bNegative = cForm == 'd' && iValue < 0;
  std::uint32_t uMagnitude = static_cast<std::uint32_t>(iValue);
  if (bNegative) uMagnitude = 0u - uMagnitude;
  const std::uint32_t uBase = cForm == 'o' ? 8 : (cForm == 'x' || cForm == 'X') ? 16 : 10;
  const char* pDigits = cForm == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  char aDigits[16];
  size_t iCount = 0;
  do {
    aDigits[sizeof aDigits - ++iCount] = pDigits[uMagnitude % uBase];
    uMagnitude /= uBase;
  } while (uMagnitude != 0);

  std::string_view sPrefix = bNegative ? "-" : "";
  if (bAlternate && cForm == 'o') sPrefix = "0";
  if (bAlternate && cForm == 'x') sPrefix = "0x";
  if (bAlternate && cForm == 'X') sPrefix = "0X";
  const std::string_view sBody(aDigits + sizeof aDigits - iCount, iCount);
  AppendField(sOut, sPrefix, sBody, sBody.size(), iWidth, bLeft, bZeroFill);
}

// The whole part in decimal, ".", then the fraction's digits, each cut rather than rounded.
// The magnitude lies below 2^64; the precision shrinks so that the text fits its limit.
std::string FixedText(double dMagnitude, int iPrecision, size_t iReserved) {
  const std::uint64_t uWhole = static_cast<std::uint64_t>(dMagnitude);
  std::string sText = std::to_string(uWhole) + ".";
  const size_t iRoom =
      kMaxNumberChars - iReserved > sText.size() ? kMaxNumberChars - iReserved - sText.size() : 0;
  double dFraction = dMagnitude - static_cast<double>(uWhole);
  for (size_t i = 0; i < std::min(static_cast<size_t>(iPrecision), iRoom); ++i) {
    dFraction *= 10.0;
    const int iDigit = std::min(static_cast<int>(dFraction), 9);
    sText += static_cast<char>('0' + iDigit);
    dFraction -= iDigit;
  }
  return sText;
}

// Mantissa, "e" or "E", the exponent's sign and three digits; the exponent is log10 cut toward zero.
std::string ExponentText(double dMagnitude, int iPrecision, char cLetter) {
  const int iExponent = static_cast<int>(std::trunc(std::log10(dMagnitude)));
  // Scaled in two steps below 1e-300, where 10^-exponent alone would overflow.
  double dMantissa = iExponent < -300 ? dMagnitude * 1e300 * std::pow(10.0, -iExponent - 300)
                                      : dMagnitude * std::pow(10.0, -iExponent);
  dMantissa += 0.5 * std::pow(10.0, -iPrecision);
  std::string sText = FixedText(dMantissa, iPrecision, kExponentChars);
  const int iAbsolute = std::abs(iExponent);
  sText += cLetter;
  sText += iExponent >= 0 ? '+' : '-';
  sText += static_cast<char>('0' + iAbsolute / 100 % 10);
  sText += static_cast<char>('0' + iAbsolute / 10 % 10);
  sText += static_cast<char>('0' + iAbsolute % 10);
  return sText;
}

void FormatRealField(std::string& sOut, double dValue, std::string_view sConversion) {
  bool bLeft = false, bZeroFill = false, bPrecisionNext = false;
  int iWidth = 0, iPrecision = kDefaultPrecision;
  char cForm = 'f';
  for (size_t i = 0; i < sConversion.size();) {
    const char c = sConversion[i];
    if (c >= '1' && c <= '9') {
      (bPrecisionNext ? iPrecision : iWidth) = ReadNumber(sConversion, i);
      continue;
    }
    if (c == '-') bLeft = true;
    if (c == '0') bZeroFill = true;
    if (c == '.') bPrecisionNext = true;
    if (c == 'e' || c == 'E' || c == 'f') cForm = c;
    ++i;
  }

  bool bNegative = false;
  std::string sText;
  if (std::isnan(dValue)) {
    sText = "NaN";
  } else if (std::isinf(dValue)) {
    sText = dValue > 0 ? "+INF" : "-INF";
  } else {
    bNegative = dValue < 0;
    const double dMagnitude = std::fabs(dValue);
    // Past 64 bits the whole part cannot be written in the "f" form: such values take the "e" form.
    if (cForm == 'f' && dMagnitude >= kTwoTo64) cForm = 'e';
    if (dMagnitude == 0.0) {
      sText = FixedText(0.0, iPrecision, cForm == 'f' ? 0 : kExponentChars);
      if (cForm != 'f') sText += cForm == 'E' ? "E+000" : "e+000";
    } else {
      sText =
          cForm == 'f' ? FixedText(dMagnitude, iPrecision, 0) : ExponentText(dMagnitude, iPrecision, cForm);
    }
  }
  AppendField(sOut, bNegative ? "-" : "", sText, sText.size(), iWidth, bLeft, bZeroFill);
}

}  // namespace

void cFormatArg::Apply(std::string& sOut, std::string_view sConversion) const {
  switch (m_iKind) {
    case kChar:
      FormatTextField(sOut, std::string_view(&m_Value.c, 1), 1, sConversion);
      break;
    case kInt:
      FormatIntField(sOut, m_Value.i, sConversion);
      break;
    case kDouble:
      FormatRealField(sOut, m_Value.d, sConversion);
      break;
    case kText: {
      const std::string_view sText = m_Value.s ? m_Value.s : "";
      FormatTextField(sOut, sText, Utf8Length(sText), sConversion);
      break;
    }
    default:
      break;
  }
}

std::string Format(const char* pFormat, const cFormatArg& a1, const cFormatArg& a2, const cFormatArg& a3,
                   const cFormatArg& a4, const cFormatArg& a5, const cFormatArg& a6, const cFormatArg& a7) {
  const cFormatArg* aSlots[kArgSlots] = {
      &a1, &a2, &a3, &a4, &a5, &a6, &a7, &g_EmptyFormatArg, &g_EmptyFormatArg, &g_EmptyFormatArg};
  int iNextSlot = 0;
  std::string sOut;
  std::string sConversion;
  bool bInConversion = false;
  for (const char* p = pFormat ? pFormat : ""; *p; ++p) {
    const char c = *p;
    if (!bInConversion) {
      if (c == '%') {
        bInConversion = true;
        sConversion.clear();
      } else {
        sOut += c;
      }
      continue;
    }
    sConversion += c;
    if (c == '%') {
      sOut += '%';
      bInConversion = false;
    } else if (IsConversionLetter(c)) {
      const cFormatArg& arg = iNextSlot < kArgSlots ? *aSlots[iNextSlot++] : g_EmptyFormatArg;
      arg.Apply(sOut, sConversion);
      bInConversion = false;
    } else if (!IsFlag(c) || sConversion.size() >= kMaxConversionChars) {
      // Not a conversion after all (or one too long to be one): copied as written.
      sOut += '%';
      sOut += sConversion;
      bInConversion = false;
    }
  }
  return sOut;
}

std::string FormatString(const std::string& sFormat, const cFormatArg& a1, const cFormatArg& a2,
                         const cFormatArg& a3, const cFormatArg& a4, const cFormatArg& a5,
                         const cFormatArg& a6, const cFormatArg& a7) {
  return Format(sFormat.c_str(), a1, a2, a3, a4, a5, a6, a7);
}

}  // namespace qel
