#pragma once
// printf-like formatting with typed arguments: the argument's kind, not the conversion letter,
// decides how a value is written (a text under "%d" is written as text, an int under "%s" as a
// number, a double under "%d" in the "f" form).
//
// Conversions: flags "#", "-", "0", a width, "." and a precision, then one of the letters
// A C E G P S X a c d e f g i n o s u x. "%%" writes "%"; an unknown letter is copied as written.
// Numbers in the "f" and "e" forms are cut, not rounded, after the precision ("%.2f" of 1.005
// writes 1.00).
#include <string>
#include <string_view>

namespace qel {

struct cFormatArg {
  enum tKind { kNone = 0, kChar = 1, kInt = 2, kDouble = 3, kText = 4 };

  int m_iKind = kNone;
  union {
    char c;
    int i;
    double d;
    const char* s;  // points at the caller's text, which must outlive the formatting call
  } m_Value{};

  cFormatArg() = default;
  cFormatArg(int iValue) : m_iKind(kInt) { m_Value.i = iValue; }
  cFormatArg(const std::string& sText) : m_iKind(kText) { m_Value.s = sText.c_str(); }
  cFormatArg(const char* pText) : m_iKind(pText ? kText : kNone) { m_Value.s = pText; }
  // A number with a fraction goes in through Double: taken as an int, it would lose its fraction.
  cFormatArg(float) = delete;
  cFormatArg(double) = delete;

  static cFormatArg Char(char cValue) {
    cFormatArg a;
    a.m_iKind = kChar;
    a.m_Value.c = cValue;
    return a;
  }
  static cFormatArg Double(double dValue) {
    cFormatArg a;
    a.m_iKind = kDouble;
    a.m_Value.d = dValue;
    return a;
  }

  // Writes the value under one conversion (flags, width, precision and letter, without the "%").
  void Apply(std::string& sOut, std::string_view sConversion) const;
};

// The argument of kind none, passed for every slot a caller does not fill; it writes nothing.
extern const cFormatArg g_EmptyFormatArg;

std::string Format(const char* pFormat, const cFormatArg& a1 = g_EmptyFormatArg,
                   const cFormatArg& a2 = g_EmptyFormatArg, const cFormatArg& a3 = g_EmptyFormatArg,
                   const cFormatArg& a4 = g_EmptyFormatArg, const cFormatArg& a5 = g_EmptyFormatArg,
                   const cFormatArg& a6 = g_EmptyFormatArg, const cFormatArg& a7 = g_EmptyFormatArg);

std::string FormatString(const std::string& sFormat, const cFormatArg& a1 = g_EmptyFormatArg,
                         const cFormatArg& a2 = g_EmptyFormatArg, const cFormatArg& a3 = g_EmptyFormatArg,
                         const cFormatArg& a4 = g_EmptyFormatArg, const cFormatArg& a5 = g_EmptyFormatArg,
                         const cFormatArg& a6 = g_EmptyFormatArg, const cFormatArg& a7 = g_EmptyFormatArg);

}  // namespace qel
