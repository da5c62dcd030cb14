#include "engine/util/Format.h"

#include <cctype>
#include <cstdio>

namespace qel {

const cFormatArg g_EmptyFormatArg;

// Provisional: substitutes the arguments in order for each conversion, by their kind.
std::string Format(const char* pFormat, const cFormatArg& a1, const cFormatArg& a2, const cFormatArg& a3,
                   const cFormatArg& a4, const cFormatArg& a5, const cFormatArg& a6, const cFormatArg& a7) {
  const cFormatArg* args[] = {&a1, &a2, &a3, &a4, &a5, &a6, &a7};
  std::string out;
  int next = 0;
  for (const char* p = pFormat ? pFormat : ""; *p; ++p) {
    if (*p != '%') { out += *p; continue; }
    ++p;
    if (*p == '%') { out += '%'; continue; }
    while (*p && !std::isalpha(static_cast<unsigned char>(*p))) ++p;
    if (!*p) break;
    const cFormatArg& a = next < 7 ? *args[next++] : g_EmptyFormatArg;
    char buf[64];
    switch (a.m_iKind) {
      case cFormatArg::kChar: out += a.m_Value.c; break;
      case cFormatArg::kInt: std::snprintf(buf, sizeof buf, "%d", a.m_Value.i); out += buf; break;
      case cFormatArg::kDouble: std::snprintf(buf, sizeof buf, "%f", a.m_Value.d); out += buf; break;
      case cFormatArg::kText: out += a.m_Value.s; break;
      default: break;
    }
  }
  return out;
}

std::string FormatString(const std::string& sFormat, const cFormatArg& a1, const cFormatArg& a2,
                         const cFormatArg& a3, const cFormatArg& a4, const cFormatArg& a5,
                         const cFormatArg& a6, const cFormatArg& a7) {
  return Format(sFormat.c_str(), a1, a2, a3, a4, a5, a6, a7);
}

}  // namespace qel
