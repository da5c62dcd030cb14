#pragma once
// A logger for tests that keeps every message (sender, level, format and formatted text), with
// {AppPath} in a temporary folder for the HTML log it also writes.
#include <memory>
#include <string>
#include <vector>

#include "engine/util/Log.h"
#include "engine/util/PathValues.h"
#include "tests/support/TempFolder.h"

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
  // Texts printed without a sender are kept one after the other, then printed as usual.
  void Print(const char* pFormat, const cFormatArg& a1, const cFormatArg& a2, const cFormatArg& a3,
             const cFormatArg& a4) override {
    m_sPrinted += Format(pFormat, a1, a2, a3, a4);
    cLog::Print(pFormat, a1, a2, a3, a4);
  }

  // How many lines were logged with this sender and format.
  int Count(const std::string& sSender, const std::string& sFormat) const {
    int iCount = 0;
    for (const tLogLine& line : m_vLines) iCount += line.m_sSender == sSender && line.m_sFormat == sFormat;
    return iCount;
  }
  // How many lines of this sender and level read exactly this text once formatted.
  int CountText(const std::string& sSender, const char* pColour, const std::string& sText) const {
    int iCount = 0;
    for (const tLogLine& line : m_vLines)
      iCount += line.m_sSender == sSender && line.m_sColour == pColour && line.m_sText == sText;
    return iCount;
  }
  // Every warning and error as "sender: text", one a line; empty when there was none.
  std::string Warnings() const {
    std::string sLines;
    for (const tLogLine& line : m_vLines)
      if (line.m_sColour != kLogInfo) sLines += line.m_sSender + ": " + line.m_sText + "\n";
    return sLines;
  }

  std::vector<tLogLine> m_vLines;
  std::string m_sPrinted;
};

class cScopedRecordingLog {
 public:
  cScopedRecordingLog() : m_sSavedAppPath(g_sAppPath) {
    g_sAppPath = m_Folder / "app";
    m_pLog = std::make_unique<cRecordingLog>();
  }
  cScopedRecordingLog(const cScopedRecordingLog&) = delete;
  cScopedRecordingLog& operator=(const cScopedRecordingLog&) = delete;
  ~cScopedRecordingLog() {
    m_pLog.reset();
    g_sAppPath = m_sSavedAppPath;
  }

  cRecordingLog* operator->() const { return m_pLog.get(); }

 private:
  cTempFolder m_Folder;
  std::string m_sSavedAppPath;
  std::unique_ptr<cRecordingLog> m_pLog;
};

}  // namespace qel::test
