/*
 * Parses numbers by hand and cuts strings at a delimiter. The parsers report no errors: they
 * return what they read up to the first character that does not fit, or 0 if nothing did.
 */
#include "engine/util/StringUtil.h"

namespace qel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int StrToInt(const char* pText) {
  if (!pText) return 0;
  const char* p = pText;
  while (*p == ' ' || *p == '\t') ++p;
  const bool bNegative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  unsigned int uValue = 0;  // unsigned, so that overflow wraps without undefined behaviour
  for (; IsDigit(*p); ++p) uValue = uValue * 10u + static_cast<unsigned int>(*p - '0');
  // Negating while still unsigned lets "-2147483648" reach the lowest int without signed overflow.
  return static_cast<int>(bNegative ? 0u - uValue : uValue);
}

float StrToFloat(const std::string& sText) {
  size_t i = sText.find_first_not_of(" \t\n");
  if (i == std::string::npos) return 0.0f;
  float fSign = 1.0f;
  if (sText[i] == '-') {
    fSign = -1.0f;
    ++i;
  }
  float fValue = 0.0f;
  for (; i < sText.size() && IsDigit(sText[i]); ++i)
    fValue = fValue * 10.0f + static_cast<float>(sText[i] - '0');
  fValue *= fSign;
  if (i < sText.size() && sText[i] == '.') {
    float fScale = 0.1f;
    for (++i; i < sText.size() && IsDigit(sText[i]); ++i, fScale *= 0.1f) {
      // The integer part already has its sign, so each decimal digit must carry it too: "-1.5" is
      // -1 + -0.5.
      fValue += fSign * static_cast<float>(sText[i] - '0') * fScale;
    }
  }
  return fValue;
}

std::pair<std::string, std::string> SplitStringOnce(const std::string& sText, const std::string& sDelimiter) {
  const size_t iAt = sDelimiter.empty() ? std::string::npos : sText.find(sDelimiter);
  if (iAt == std::string::npos) return {sText, std::string()};
  return {sText.substr(0, iAt), sText.substr(iAt + 1)};
}

std::vector<std::string> SplitString(const std::string& sText, const std::string& sDelimiter) {
  std::vector<std::string> vPieces;
  // An empty delimiter would be found at iStart every time, and the loop below would never
  // advance.
  if (sDelimiter.empty()) {
    if (!sText.empty()) vPieces.push_back(sText);
    return vPieces;
  }
  size_t iStart = 0;
  while (iStart <= sText.size()) {
    size_t iAt = sText.find(sDelimiter, iStart);
    if (iAt == std::string::npos) iAt = sText.size();
    if (iAt > iStart) vPieces.push_back(sText.substr(iStart, iAt - iStart));
    // After the last piece this passes sText.size() by the delimiter's length, which ends the
    // loop.
    iStart = iAt + sDelimiter.size();
  }
  return vPieces;
}

}  // namespace qel
