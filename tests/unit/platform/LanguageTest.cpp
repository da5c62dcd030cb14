/*
 * Checks how a language code is picked from the locale variables: LANGUAGE first, then LC_ALL,
 * LC_MESSAGES and LANG, with an empty one treated as unset.
 */
#include <gtest/gtest.h>

#include "engine/platform/Language.h"

namespace {

struct tLanguageCase {
  const char* m_pLanguage;
  const char* m_pLcAll;
  const char* m_pLcMessages;
  const char* m_pLang;
  const char* m_pExpected;
};

TEST(Language, FromLocaleVariables) {
  // The first non-empty entry of a LANGUAGE list decides, so ":ja" gives "ja" and "C" gives
  // English despite a German LANG. Region, encoding and modifier are cut off and case is lowered;
  // what remains must be two or three letters, so "x", "english" and "d3" become "en".
  const tLanguageCase cases[] = {
      {nullptr, nullptr, nullptr, nullptr, "en"},       {"", "", "", "", "en"},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"}, {nullptr, nullptr, nullptr, "C", "en"},
      {nullptr, nullptr, nullptr, "C.UTF-8", "en"},     {nullptr, nullptr, nullptr, "POSIX", "en"},
      {nullptr, "fr_FR", "ru_RU", "de_DE", "fr"},       {nullptr, "", "ru_RU.KOI8-R", "de_DE", "ru"},
      {"pt_BR:pt:en", "fr_FR", nullptr, "de_DE", "pt"}, {":ja", nullptr, nullptr, "de_DE", "ja"},
      {"C", nullptr, nullptr, "de_DE", "en"},           {nullptr, nullptr, nullptr, "sr@latin", "sr"},
      {nullptr, nullptr, nullptr, "zh-Hans", "zh"},     {nullptr, nullptr, nullptr, "FIL_PH", "fil"},
      {nullptr, nullptr, nullptr, "x_Y", "en"},         {nullptr, nullptr, nullptr, "english", "en"},
      {nullptr, nullptr, nullptr, "d3_DE", "en"},
  };
  for (const tLanguageCase& c : cases) {
    EXPECT_EQ(qel::LanguageFromLocale(c.m_pLanguage, c.m_pLcAll, c.m_pLcMessages, c.m_pLang), c.m_pExpected)
        << (c.m_pLanguage ? c.m_pLanguage : "-") << " " << (c.m_pLcAll ? c.m_pLcAll : "-") << " "
        << (c.m_pLcMessages ? c.m_pLcMessages : "-") << " " << (c.m_pLang ? c.m_pLang : "-");
  }
}

}  // namespace
