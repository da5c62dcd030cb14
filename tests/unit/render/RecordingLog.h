#pragma once
// A logger for tests: keeps every message (sender, level, format and formatted text) instead of
// writing it anywhere.
#include <string>
#include <vector>

#include "engine/util/Log.h"

namespace qel::test {

struct tLogLine {
  std::string m_sSender;
  std::string m_sColour;
  std::string m_sFormat;
  std::string m_sText;
};

class cRecordingLog : public cLog {
 public:
  cRecordingLog() : cLog(1366.0f, 768.0f) {}

  void Message(const char* pSender, const char* pColour, const char* pFormat, const cFormatArg& a1,
               const cFormatArg& a2) override {
    m_vLines.push_back(
        {pSender ? pSender : "", pColour ? pColour : "", pFormat ? pFormat : "", Format(pFormat, a1, a2)});
  }

  // How many lines were logged with this sender and format.
  int Count(const std::string& sSender, const std::string& sFormat) const {
    int iCount = 0;
    for (const tLogLine& line : m_vLines) iCount += line.m_sSender == sSender && line.m_sFormat == sFormat;
    return iCount;
  }

  std::vector<tLogLine> m_vLines;
};

}  // namespace qel::test
