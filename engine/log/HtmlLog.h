#pragma once
// The log page {AppPath}/_log.html: an XHTML page rewritten at every start, one line a message
// with its sender in bold and its text in the class of its level, colour codes as coloured spans.
// Every write is flushed, so the page holds every message written before a crash.
#include <string>
#include <string_view>

#include "engine/resources/File.h"
#include "engine/util/Format.h"

namespace qel {

class cHtmlLog {
 public:
  // Creates the missing folders of the path, truncates the page and writes its header. When the
  // page cannot be opened the log stays closed and every later write is skipped.
  explicit cHtmlLog(const cPath& path = cPath("{AppPath}/_log.html"));
  cHtmlLog(const cHtmlLog&) = delete;
  cHtmlLog& operator=(const cHtmlLog&) = delete;
  // Writes the closing tags.
  virtual ~cHtmlLog();

  bool IsOpen() const { return m_File.IsOpen(); }

  // The formatted text, escaped, with no sender and no line break of its own.
  void Print(const char* pFormat, const cFormatArg& a1 = g_EmptyFormatArg,
             const cFormatArg& a2 = g_EmptyFormatArg, const cFormatArg& a3 = g_EmptyFormatArg,
             const cFormatArg& a4 = g_EmptyFormatArg);
  // One message line: the sender unchanged, then the formatted text escaped in a span of pClass.
  void WriteMessage(const char* pClass, const char* pSender, const char* pFormat,
                    const cFormatArg& a1 = g_EmptyFormatArg, const cFormatArg& a2 = g_EmptyFormatArg);

  // The span class of a level's colour code: "error" for "^4", "warning" for "^5", else "text".
  static const char* ClassOf(const char* pColour);

 private:
  // Escapes markup characters, keeps runs of blanks visible, turns line feeds into breaks and colour
  // codes into spans. An open colour span lasts until the next line feed or code, even of a later text.
  std::string Escape(std::string_view sText);
  std::string CloseColourSpan();
  void Write(std::string_view sText);

  cFile m_File;
  bool m_bColourSpanOpen = false;
};

}  // namespace qel
