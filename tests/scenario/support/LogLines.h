#pragma once
// The lines of the game's HTML log that carry the warning or the error class.
#include <algorithm>
#include <string>

namespace qel::test {

inline std::string WarningLines(const std::string& sLog) {
  std::string sLines;
  for (size_t iStart = 0; iStart < sLog.size();) {
    const size_t iEnd = std::min(sLog.find('\n', iStart), sLog.size() - 1) + 1;
    const std::string sLine = sLog.substr(iStart, iEnd - iStart);
    if (sLine.find("class='warning'") != std::string::npos || sLine.find("class='error'") != std::string::npos)
      sLines += sLine;
    iStart = iEnd;
  }
  return sLines;
}

}  // namespace qel::test
