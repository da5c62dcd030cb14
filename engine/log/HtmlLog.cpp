/*
 * Builds an XHTML page out of log text, one flushed piece at a time. Print and WriteMessage format
 * their text, pass it through Escape, which makes it markup, and hand the result to Write. Whether
 * a colour span is open is remembered between calls, so a colour begun by one text can be ended by
 * a later one. Each colour code first closes the span before it, so colour spans do not nest in
 * each other.
 */
#include "engine/log/HtmlLog.h"

#include "engine/resources/FileSystem.h"

namespace qel {

namespace {

// The style classes must keep the names that ClassOf and WriteMessage put into the spans. The body
// and paragraph opened at the end are closed by kFooter.
constexpr std::string_view kHeader =
    "<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.0 Strict//EN' "
    "'http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd'> \n"
    "<html xmlns='http://www.w3.org/1999/xhtml'> \n"
    "<head> \n"
    "  <title>qel15 log file</title> \n"
    "  <meta http-equiv='Content-Type' content='text/html; charset=utf-8' /> \n"
    "  <style type='text/css'> \n"
    "    <!-- \n"
    "    body { font-size:10pt; font-family:monospace; background-color: darkgray } \n"
    "    .error { color:darkred } \n"
    "    .warning { color:saddlebrown } \n"
    "    .sender { font-weight:bolder; color:white } \n"
    "    .text {} \n"
    "    .time { color:darkgreen } \n"
    "    --> \n"
    "  </style> \n"
    "</head> \n"
    "<body><p> \n";
constexpr std::string_view kFooter = "</p></body>\n</html>\n";

// The span that a colour digit opens; "6" and anything else open none.
const char* ColourSpan(char cDigit) {
  switch (cDigit) {
    case '0':
      return "<span style='color:black'>";
    case '1':
      return "<span style='color:blue'>";
    case '2':
      return "<span style='color:green'>";
    case '3':
      return "<span style='color:lightblue'>";
    case '4':
      return "<span style='color:red'>";
    case '5':
      return "<span style='color:purple'>";
    case '7':
      return "<span style='color:white'>";
    // Without a span the text takes the colour of the element around it.
    default:
      return nullptr;
  }
}

}  // namespace

cHtmlLog::cHtmlLog(const cPath& path) {
  // The folders come first, since opening a file for writing does not create them.
  cFileSystem::CreateFolders(path.GetFolder());
  if (m_File.Open(path, "wb") == kOpenDone) Write(kHeader);
}

cHtmlLog::~cHtmlLog() {
  Write(kFooter);
  m_File.Close();
}

void cHtmlLog::Print(const char* pFormat, const cFormatArg& a1, const cFormatArg& a2, const cFormatArg& a3,
                     const cFormatArg& a4) {
  if (IsOpen()) Write(Escape(Format(pFormat, a1, a2, a3, a4)));
}

void cHtmlLog::WriteMessage(const char* pClass, const char* pSender, const char* pFormat,
                            const cFormatArg& a1, const cFormatArg& a2) {
  if (!IsOpen()) return;
  std::string sLine = "<span class='sender'>";
  sLine += pSender ? pSender : "";
  sLine += ": </span><span class='";
  sLine += pClass ? pClass : "text";
  sLine += "'>";
  // Only the formatted text is escaped; the spans around it are markup and must reach the page as
  // they are.
  sLine += Escape(Format(pFormat, a1, a2));
  sLine += "</span><br />\n";
  Write(sLine);
}

const char* cHtmlLog::ClassOf(const char* pColour) {
  // The test of the first byte keeps the read inside the string: null, an empty string and a
  // single character all end as "text".
  const char cLevel = pColour && pColour[0] ? pColour[1] : '\0';
  return cLevel == '4' ? "error" : cLevel == '5' ? "warning" : "text";
}

std::string cHtmlLog::Escape(std::string_view sText) {
  std::string sOut;
  sOut.reserve(sText.size() * 2);
  for (std::size_t i = 0; i < sText.size(); ++i) {
    const char c = sText[i];
    switch (c) {
      case '\n':
        sOut += CloseColourSpan();
        sOut += "<br />\n";
        break;
      case ' ': {
        // Browsers fold a run of blanks into one, so both blanks of "a  b" become non-breaking,
        // while the one in "a b" stays plain and lets the line wrap. A blank at the start of the
        // text counts as part of a run.
        const bool bInRun = i == 0 || sText[i - 1] == ' ' || (i + 1 < sText.size() && sText[i + 1] == ' ');
        sOut += bInRun ? "&nbsp;" : " ";
        break;
      }
      case '"':
        sOut += "&quot;";
        break;
      case '&':
        sOut += "&amp;";
        break;
      case '\'':
        sOut += "&#39;";
        break;
      case '<':
        sOut += "&lt;";
        break;
      case '>':
        sOut += "&gt;";
        break;
      case '^':
        sOut += CloseColourSpan();
        // The byte after "^" selects the colour and is consumed with it; a "^" at the end is dropped.
        if (i + 1 < sText.size()) {
          // In "^4a^6b" the 4 opens a red span before a; the 6 has closed it by now and opens
          // none, so the flag stays false and no stray end tag follows.
          if (const char* pSpan = ColourSpan(sText[++i])) {
            sOut += pSpan;
            m_bColourSpanOpen = true;
          }
        }
        break;
      default:
        sOut += c;
        break;
    }
  }
  return sOut;
}

std::string cHtmlLog::CloseColourSpan() {
  if (!m_bColourSpanOpen) return std::string();
  m_bColourSpanOpen = false;
  return "</span>";
}

void cHtmlLog::Write(std::string_view sText) {
  m_File.Write(sText.data(), 1, sText.size());
  m_File.Flush();
}

}  // namespace qel
