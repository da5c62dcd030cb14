#pragma once
// Provisional: the locale text table g_Locale, until the GUI core lands with it.
#include <string>

namespace qel {

// The text of a key in the current locale; a missing key is added with an empty text.
const std::string& GetLocaleString(const std::string& sKey);
void SetLocaleString(const std::string& sKey, const std::string& sText);
// Back to the default table (the eleven entries whose text is their key).
void ResetLocaleTable();

}  // namespace qel
