/*
 * Reduces the user's locale settings to one lower-case language code. The first variable that
 * holds a value decides alone: its language part is cut out and checked, and a value that fails
 * the check gives English even when a later variable names a real language.
 */
#include "engine/platform/Language.h"

#include <algorithm>
#include <cstdlib>

namespace qel {

namespace {

constexpr const char* kDefaultLanguage = "en";
constexpr size_t kMinCodeLength = 2;  // letters of an ISO 639-1 code
constexpr size_t kMaxCodeLength = 3;  // letters of an ISO 639-2/3 code

// "pt-BR" is cut at the dash and gives "pt", "DE" is lowered to "de", and "english" is too long
// and gives "en".
std::string CodeOf(const std::string& sLocale) {
  const std::string sName = sLocale.substr(0, sLocale.find_first_of("_.@-"));
  if (sName == "C" || sName == "POSIX") return kDefaultLanguage;
  if (sName.size() < kMinCodeLength || sName.size() > kMaxCodeLength) return kDefaultLanguage;
  std::string sCode;
  for (const char c : sName) {
    if (c >= 'a' && c <= 'z')
      sCode += c;
    else if (c >= 'A' && c <= 'Z')
      sCode += static_cast<char>(c - 'A' + 'a');
    else
      return kDefaultLanguage;
  }
  return sCode;
}

}  // namespace

std::string LanguageFromLocale(const char* pLanguage, const char* pLcAll, const char* pLcMessages,
                               const char* pLang) {
  // LANGUAGE is a list of locales separated by colons; its first non-empty entry counts.
  if (pLanguage) {
    const std::string sList = pLanguage;
    for (size_t iStart = 0; iStart <= sList.size();) {
      // Without a further colon, find returns npos and min makes that the list's end. "::fr" skips
      // the empty entries at 0 and 1 and reads "fr" from 2.
      const size_t iEnd = std::min(sList.find(':', iStart), sList.size());
      if (iEnd > iStart) return CodeOf(sList.substr(iStart, iEnd - iStart));
      iStart = iEnd + 1;
    }
  }
  for (const char* pValue : {pLcAll, pLcMessages, pLang}) {
    if (pValue && *pValue) return CodeOf(pValue);
  }
  return kDefaultLanguage;
}

std::string GetSystemLanguage() {
  return LanguageFromLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                            std::getenv("LANG"));
}

}  // namespace qel
