/*
 * Splits a line of level text into words, and converts texts and numbers to and from their
 * spelling. SplitLine handles spaces, keys, quotes and comments, leaving escapes to ReadQuoted; it
 * keeps numbers as text, which the caller parses once it knows the kind it expects. QuoteText and
 * FormatFloat write what ReadQuoted and ParseFloat read back to the same value.
 */
#include "tools/levelbuild/TextLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace levelbuild {
namespace {

constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr char kComment = '#';
constexpr int kFloatChars = 32;  // room for the longest shortest form of a float

// Carriage return counts as a space, so lines ending in CR LF split like those ending in LF.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the quoted text that starts at sLine[i] (the opening quote) and moves i past the closing one.
bool ReadQuoted(std::string_view sLine, size_t& i, std::string& sText, std::string& sError) {
  for (++i; i < sLine.size(); ++i) {
    const char c = sLine[i];
    if (c == kQuote) {
      ++i;
      return true;
    }
    if (c != kEscape) {
      sText += c;
      continue;
    }
    // A backslash at the end of the line leaves the loop and is reported as an unclosed quote.
    if (++i == sLine.size()) break;
    switch (sLine[i]) {
      case '\\':
        sText += '\\';
        break;
      case '"':
        sText += '"';
        break;
      case 't':
        sText += '\t';
        break;
      case 'n':
        sText += '\n';
        break;
      case 'r':
        sText += '\r';
        break;
      case 'x': {
        // The bound is tested first, so both digits lie inside the line. For \x1f the sum is 1 *
        // 16 + 15 = 31.
        const int iHigh = i + 2 < sLine.size() ? HexDigit(sLine[i + 1]) : -1;
        const int iLow = iHigh >= 0 ? HexDigit(sLine[i + 2]) : -1;
        if (iLow < 0) {
          sError = "\\x needs two hex digits";
          return false;
        }
        sText += static_cast<char>(iHigh * 16 + iLow);
        // Steps over the two digits; the loop then moves on from the second.
        i += 2;
        break;
      }
      default:
        sError = std::string("unknown escape \\") + sLine[i];
        return false;
    }
  }
  sError = "the quoted text is not closed";
  return false;
}

}  // namespace

bool SplitLine(std::string_view sLine, std::vector<tWord>& vWords, std::string& sError) {
  vWords.clear();
  size_t i = 0;
  while (true) {
    while (i < sLine.size() && IsSpace(sLine[i])) ++i;
    // A # is tested only where a word may start, so a#b stays one word.
    if (i == sLine.size() || sLine[i] == kComment) return true;
    tWord word;
    std::string sBare;
    while (i < sLine.size() && !IsSpace(sLine[i]) && sLine[i] != kQuote) {
      // The first = after some text ends the key, and later ones belong to the value: a=b=c gives
      // key a and value b=c. A leading = is kept in the value.
      if (sLine[i] == '=' && word.m_sKey.empty() && !sBare.empty()) {
        word.m_sKey = std::move(sBare);
        sBare.clear();
      } else {
        sBare += sLine[i];
      }
      ++i;
    }
    if (i < sLine.size() && sLine[i] == kQuote) {
      // A quote may open a word or follow key= directly, and in both cases sBare is empty; ab"c"
      // is refused.
      if (!sBare.empty()) {
        sError = "a quote inside the word " + sBare;
        return false;
      }
      if (!ReadQuoted(sLine, i, word.m_sValue, sError)) return false;
      if (i < sLine.size() && !IsSpace(sLine[i])) {
        sError = "text right after a closing quote";
        return false;
      }
      word.m_bQuoted = true;
    } else {
      word.m_sValue = std::move(sBare);
    }
    vWords.push_back(std::move(word));
  }
}

std::string QuoteText(std::string_view sText) {
  std::string sQuoted(1, kQuote);
  for (const char c : sText) {
    // Where char is signed, UTF-8 bytes would be negative and pass for control bytes in the test
    // below.
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        sQuoted += "\\\\";
        break;
      case '"':
        sQuoted += "\\\"";
        break;
      case '\t':
        sQuoted += "\\t";
        break;
      case '\n':
        sQuoted += "\\n";
        break;
      case '\r':
        sQuoted += "\\r";
        break;
      default:
        if (u < 0x20 || u == 0x7F) {
          // Room for the backslash, the x, two digits and the closing zero; values here stay at
          // 0x7F or below.
          char aHex[5];
          std::snprintf(aHex, sizeof aHex, "\\x%02x", u);
          sQuoted += aHex;
        } else {
          sQuoted += c;
        }
    }
  }
  return sQuoted + kQuote;
}

std::string FormatFloat(float fValue) {
  char aText[kFloatChars];
  const auto result = std::to_chars(aText, aText + kFloatChars, fValue);
  // to_chars writes no closing zero, so the length comes from its end pointer.
  return std::string(aText, result.ptr);
}

bool ParseInt(std::string_view sWord, int& iValue) {
  const char* pEnd = sWord.data() + sWord.size();
  const auto result = std::from_chars(sWord.data(), pEnd, iValue);
  // The end pointer must reach the end of the word, so 12a fails, as do an empty word and a number
  // too large for int. Use iValue only after true.
  return !sWord.empty() && result.ec == std::errc() && result.ptr == pEnd;
}

bool ParseFloat(std::string_view sWord, float& fValue) {
  const char* pEnd = sWord.data() + sWord.size();
  const auto result = std::from_chars(sWord.data(), pEnd, fValue);
  // from_chars accepts inf and nan, hence the last test; a number out of range such as 1e99
  // already fails by its error code.
  return !sWord.empty() && result.ec == std::errc() && result.ptr == pEnd && std::isfinite(fValue);
}

}  // namespace levelbuild
