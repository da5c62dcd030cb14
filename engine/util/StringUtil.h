#pragma once
// Text-to-number parsers and string splitters.
#include <string>
#include <utility>
#include <vector>

namespace qel {

// Decimal integer after blanks and tabs, with one optional sign; stops at the first non-digit and
// wraps on overflow. A null text gives 0.
int StrToInt(const char* pText);
// Decimal number in single precision after blanks, tabs and line feeds; "-" is the only sign
// accepted ("+2" gives 0).
float StrToFloat(const std::string& sText);

// {before, after} around the first delimiter; the delimiter is one character ("title=abc" at "="
// gives "title" and "abc"). Without it: {whole text, ""}.
std::pair<std::string, std::string> SplitStringOnce(const std::string& sText, const std::string& sDelimiter);
// The pieces between the delimiters, in order, empty pieces dropped ("a;;b;" at ";" gives a, b).
std::vector<std::string> SplitString(const std::string& sText, const std::string& sDelimiter);

}  // namespace qel
