// The logger's pointer and the shorthands every layer calls; they reach the logger only as a log
// sink, so the layers below the console and the file layer can log.
#include "engine/util/Log.h"

namespace qel {

cLog* g_pLog = nullptr;

void LogError(const char* pSender, const char* pFormat, const cFormatArg& a1, const cFormatArg& a2) {
  if (cLogSink* pSink = g_pLog) pSink->Message(pSender, kLogError, pFormat, a1, a2);
}

void LogWarning(const char* pSender, const char* pFormat, const cFormatArg& a1, const cFormatArg& a2) {
  if (cLogSink* pSink = g_pLog) pSink->Message(pSender, kLogWarning, pFormat, a1, a2);
}

void LogInfo(const char* pSender, const char* pFormat, const cFormatArg& a1, const cFormatArg& a2) {
  if (cLogSink* pSink = g_pLog) pSink->Message(pSender, kLogInfo, pFormat, a1, a2);
}

}  // namespace qel
