#pragma once
// The locale text table: the texts of the current locale by key.
#include <string>

namespace qel {

// The text of a key in the current locale; a missing key is added with an empty text.
const std::string& GetLocaleString(const std::string& sKey);
void SetLocaleString(const std::string& sKey, const std::string& sText);
// Back to the default table (the eleven entries whose text is their key), without character wrap.
void ResetLocaleTable();
// Whether the current locale's texts wrap by character (the locales that write without spaces).
bool IsLocaleCharWrap();
void SetLocaleCharWrap(bool bCharWrap);

}  // namespace qel
