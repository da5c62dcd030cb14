#include "engine/util/Log.h"

#include <cstdio>

#include "engine/util/ColorCode.h"
#include "engine/log/Console.h"
#include "engine/log/HtmlLog.h"
#include "engine/util/PathValues.h"

namespace qel {

namespace {

constexpr float kConsoleHeightShare = 5.0f / 6.0f;  // part of the screen height the open console covers

}  // namespace

cLog::cLog(float fWidth, float fHeight) {
  g_pLog = this;
  m_pConsole = std::make_unique<cConsole>(fWidth, fHeight, fHeight * kConsoleHeightShare);
  // Without a known application folder there is no place for the page (never the filesystem root).
  if (g_sAppPath.empty()) return;
  m_pHtmlLog = std::make_unique<cHtmlLog>();
  if (!m_pHtmlLog->IsOpen()) m_pHtmlLog.reset();
}

cLog::~cLog() {
  m_pHtmlLog.reset();
  m_pConsole.reset();
  if (g_pLog == this) g_pLog = nullptr;
}

void cLog::Message(const char* pSender, const char* pColour, const char* pFormat, const cFormatArg& a1,
                   const cFormatArg& a2) {
  // White sender, yellow ": ", then the level's colour and the message; its own conversions are
  // expanded in a second pass.
  const std::string sLine = Format("^7%s^6: %s%s\n", pSender, pColour, pFormat);
  PrintToConsole(sLine.c_str(), a1, a2, g_EmptyFormatArg, g_EmptyFormatArg);
  if (m_pHtmlLog) m_pHtmlLog->WriteMessage(cHtmlLog::ClassOf(pColour), pSender, pFormat, a1, a2);
}

void cLog::Info(const char* pSender, const char* pFormat, const cFormatArg& a1) {
  Message(pSender, kLogInfo, pFormat, a1, g_EmptyFormatArg);
}

void cLog::Print(const char* pFormat, const cFormatArg& a1, const cFormatArg& a2, const cFormatArg& a3,
                 const cFormatArg& a4) {
  PrintToConsole(pFormat, a1, a2, a3, a4);
  if (m_pHtmlLog) m_pHtmlLog->Print(pFormat, a1, a2, a3, a4);
}

void cLog::PrintToConsole(const char* pFormat, const cFormatArg& a1, const cFormatArg& a2,
                          const cFormatArg& a3, const cFormatArg& a4) {
  const std::string sText = Format(pFormat, a1, a2, a3, a4);
  if (m_pConsole) m_pConsole->AddText(sText);
  std::fputs(StripColorCodes(sText).c_str(), stderr);
}

}  // namespace qel
