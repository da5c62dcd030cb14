#pragma once
// The user's language as a two- or three-letter ISO 639 code.
#include <string>

namespace qel {

// From the locale variables in the order the C library reads them (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG; null or empty ones are skipped): "de_DE.UTF-8" gives "de", the "C" and "POSIX" locales
// and anything that is not a language code give "en".
std::string LanguageFromLocale(const char* pLanguage, const char* pLcAll, const char* pLcMessages,
                               const char* pLang);

// The same from this process's environment.
std::string GetSystemLanguage();

}  // namespace qel
