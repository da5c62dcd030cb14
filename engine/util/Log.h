#pragma once
// The one logger: every message goes to the console and to the HTML log {AppPath}/_log.html.
// It exists exactly while the engine core exists; messages sent outside that time are lost.
//
// The console side also writes each line as plain text (colour codes removed) to standard error,
// so a run without a window can still be followed and checked.
#include <memory>

#include "engine/util/Format.h"

namespace qel {

class cConsole;
class cHtmlLog;

// Levels are colour codes.
inline constexpr const char* kLogError = "^4";
inline constexpr const char* kLogWarning = "^5";
inline constexpr const char* kLogInfo = "^6";

// Where the shorthands below send their lines; the logger is one. Nothing of it is compiled apart
// from this header, so the layers under the logger send to it without linking the logger.
class cLogSink {
 public:
  virtual ~cLogSink() = default;
  virtual void Message(const char* pSender, const char* pColour, const char* pFormat,
                       const cFormatArg& a1 = g_EmptyFormatArg, const cFormatArg& a2 = g_EmptyFormatArg) = 0;
};

class cLog : public cLogSink {
 public:
  // Sets g_pLog, makes the console and opens the HTML log; the size is the virtual screen's.
  cLog(float fWidth, float fHeight);
  cLog(const cLog&) = delete;
  cLog& operator=(const cLog&) = delete;
  ~cLog() override;

  // One line "sender: text" to the console and one message line to the HTML log.
  void Message(const char* pSender, const char* pColour, const char* pFormat,
               const cFormatArg& a1 = g_EmptyFormatArg, const cFormatArg& a2 = g_EmptyFormatArg) override;
  virtual void Info(const char* pSender, const char* pFormat, const cFormatArg& a1 = g_EmptyFormatArg);
  // The formatted text to both, with no sender and no line break of its own.
  virtual void Print(const char* pFormat, const cFormatArg& a1 = g_EmptyFormatArg,
                     const cFormatArg& a2 = g_EmptyFormatArg, const cFormatArg& a3 = g_EmptyFormatArg,
                     const cFormatArg& a4 = g_EmptyFormatArg);

  cConsole* GetConsole() const { return m_pConsole.get(); }
  bool HasHtmlLog() const { return m_pHtmlLog != nullptr; }

 private:
  void PrintToConsole(const char* pFormat, const cFormatArg& a1, const cFormatArg& a2, const cFormatArg& a3,
                      const cFormatArg& a4);

  std::unique_ptr<cConsole> m_pConsole;
  std::unique_ptr<cHtmlLog> m_pHtmlLog;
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
