#pragma once
// A logger that keeps every line with its sender and level, for tests that check what was logged.
// It replaces the current logger while it lives; like every logger it also writes
// {AppPath}/_log.html, so a test points {AppPath} into a temporary folder first.
#include <string>
#include <vector>

#include "engine/util/Log.h"

namespace qel::test {

struct tLogLine {
  std::string m_sSender;
  std::string m_sColour;  // kLogError, kLogWarning or kLogInfo; empty for printed text
  std::string m_sText;
};

class cLogRecorder : public cLog {
 public:
  explicit cLogRecorder(cLog* pPrevious = g_pLog) : cLog(1366.0f, 768.0f), m_pPrevious(pPrevious) {}
  ~cLogRecorder() override { g_pLog = m_pPrevious; }

  void Message(const char* pSender, const char* pColour, const char* pFormat, const cFormatArg& a1,
               const cFormatArg& a2) override {
    m_vLines.push_back({pSender ? pSender : "", pColour ? pColour : "", Format(pFormat, a1, a2)});
  }
  void Info(const char* pSender, const char* pFormat, const cFormatArg& a1) override {
    Message(pSender, kLogInfo, pFormat, a1, g_EmptyFormatArg);
  }
  void Print(const char* pFormat, const cFormatArg& a1, const cFormatArg& a2, const cFormatArg& a3,
             const cFormatArg& a4) override {
    m_vLines.push_back({"", "", Format(pFormat, a1, a2, a3, a4)});
  }

  const std::vector<tLogLine>& Lines() const { return m_vLines; }
  void Clear() { m_vLines.clear(); }
  // How many lines of the sender and colour carry the text.
  int Count(const std::string& sSender, const std::string& sColour, const std::string& sText) const {
    int iCount = 0;
    for (const tLogLine& line : m_vLines)
      iCount += line.m_sSender == sSender && line.m_sColour == sColour && line.m_sText == sText;
    return iCount;
  }

 private:
  cLog* m_pPrevious;
  std::vector<tLogLine> m_vLines;
};

}  // namespace qel::test
