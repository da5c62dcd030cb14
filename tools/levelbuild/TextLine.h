#pragma once
// The words of one line of the level text, and the spelling of its values: quoted strings with
// backslash escapes, integers, and floats in their shortest form that reads back to the same bits.
#include <string>
#include <string_view>
#include <vector>

namespace levelbuild {

// A word of a line: "word", "key=value", "key=\"text\"" or "\"text\"".
struct tWord {
  std::string m_sKey;    // before "=", empty without one
  std::string m_sValue;  // the bare value, or the quoted text with its escapes resolved
  bool m_bQuoted = false;
};

// Splits a line into words up to the end or a "#" that starts a word; false with the reason for an
// unclosed quote, an unknown escape or a quote inside a bare word.
bool SplitLine(std::string_view sLine, std::vector<tWord>& vWords, std::string& sError);

// The text in quotes: backslash, quote, tab, line feed and carriage return as \\ \" \t \n \r,
// other control bytes as \xHH; everything else (UTF-8 included) as it is.
std::string QuoteText(std::string_view sText);

// Shortest decimal form that reads back to the same float.
std::string FormatFloat(float fValue);

// The whole word as a number; false for anything else. A float is finite: "nan" and "inf" are no
// place in a level.
bool ParseInt(std::string_view sWord, int& iValue);
bool ParseFloat(std::string_view sWord, float& fValue);

}  // namespace levelbuild
