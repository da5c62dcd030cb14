#pragma once
// The one logger: every message goes to the console and to the HTML log {AppPath}/_log.html.
// It exists exactly while the engine core exists; messages sent outside that time are lost.
#include "engine/util/Format.h"

namespace qel {

class cConsole;
class cHtmlLog;

// Levels are colour codes.
inline constexpr const char* kLogError = "^4";
inline constexpr const char* kLogWarning = "^5";
inline constexpr const char* kLogInfo = "^6";

class cLog {
 public:
  cLog(float fWidth, float fHeight);
  virtual ~cLog();

  virtual void Message(const char* pSender, const char* pColour, const char* pFormat,
                       const cFormatArg& a1 = g_EmptyFormatArg, const cFormatArg& a2 = g_EmptyFormatArg);
  virtual void Info(const char* pSender, const char* pFormat, const cFormatArg& a1 = g_EmptyFormatArg);
  virtual void Print(const char* pFormat, const cFormatArg& a1 = g_EmptyFormatArg,
                     const cFormatArg& a2 = g_EmptyFormatArg, const cFormatArg& a3 = g_EmptyFormatArg,
                     const cFormatArg& a4 = g_EmptyFormatArg);

  cConsole* GetConsole() const { return m_pConsole; }

 private:
  cConsole* m_pConsole = nullptr;
  cHtmlLog* m_pHtmlLog = nullptr;
};

extern cLog* g_pLog;

// Shorthands that do nothing while no logger exists.
void LogError(const char* pSender, const char* pFormat, const cFormatArg& a1 = g_EmptyFormatArg,
              const cFormatArg& a2 = g_EmptyFormatArg);
void LogWarning(const char* pSender, const char* pFormat, const cFormatArg& a1 = g_EmptyFormatArg,
                const cFormatArg& a2 = g_EmptyFormatArg);
void LogInfo(const char* pSender, const char* pFormat, const cFormatArg& a1 = g_EmptyFormatArg,
             const cFormatArg& a2 = g_EmptyFormatArg);

}  // namespace qel
