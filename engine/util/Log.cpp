/*
 * Formats messages and writes them to standard error. The constructor publishes the log in g_pLog,
 * and the free functions send through that pointer, dropping the message while it is null.
 */
#include "engine/util/Log.h"

#include <cstdio>

namespace qel {

cLog* g_pLog = nullptr;

// Provisional: writes to standard error until the console and the HTML log land.
cLog::cLog(float, float) { g_pLog = this; }
cLog::~cLog() {
  // A log made later may have taken the pointer over; it then stays set.
  if (g_pLog == this) g_pLog = nullptr;
}

void cLog::Message(const char* pSender, const char* pColour, const char* pFormat, const cFormatArg& a1,
                   const cFormatArg& a2) {
  // The formatted text goes in as an argument, so percent signs in it are not read again.
  std::fprintf(stderr, "%s: %s%s\n", pSender ? pSender : "", pColour ? pColour : "",
               Format(pFormat, a1, a2).c_str());
}

void cLog::Info(const char* pSender, const char* pFormat, const cFormatArg& a1) {
  Message(pSender, kLogInfo, pFormat, a1);
}

void cLog::Print(const char* pFormat, const cFormatArg& a1, const cFormatArg& a2, const cFormatArg& a3,
                 const cFormatArg& a4) {
  // Adds no sender, colour or line end; the format must bring its own.
  std::fputs(Format(pFormat, a1, a2, a3, a4).c_str(), stderr);
}

void LogError(const char* pSender, const char* pFormat, const cFormatArg& a1, const cFormatArg& a2) {
  if (g_pLog) g_pLog->Message(pSender, kLogError, pFormat, a1, a2);
}
void LogWarning(const char* pSender, const char* pFormat, const cFormatArg& a1, const cFormatArg& a2) {
  if (g_pLog) g_pLog->Message(pSender, kLogWarning, pFormat, a1, a2);
}
void LogInfo(const char* pSender, const char* pFormat, const cFormatArg& a1, const cFormatArg& a2) {
  if (g_pLog) g_pLog->Message(pSender, kLogInfo, pFormat, a1, a2);
}

}  // namespace qel
