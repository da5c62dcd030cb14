/*
 * Keeps the locale texts in one map, filled with the default entries at first use, next to a flag
 * for the wrap mode.
 */
#include "engine/gui/Locale.h"

#include <map>

namespace qel {

namespace {

std::map<std::string, std::string> MakeDefaultTable() {
  std::map<std::string, std::string> table;
  for (const char* pKey :
       {"Ok", "Cancel", "Yes", "No", "Ignore", "Abort", "Help", "Information", "Warning", "Error", "Player"})
    table[pKey] = pKey;
  return table;
}

std::map<std::string, std::string>& Table() {
  static std::map<std::string, std::string> g_Locale = MakeDefaultTable();
  return g_Locale;
}

bool g_bCharWrap = false;

}  // namespace

// The index operator inserts a missing key, so even a read can grow the table. The reference
// survives later insertions but not a reset.
const std::string& GetLocaleString(const std::string& sKey) { return Table()[sKey]; }
void SetLocaleString(const std::string& sKey, const std::string& sText) { Table()[sKey] = sText; }
void ResetLocaleTable() {
  Table() = MakeDefaultTable();
  g_bCharWrap = false;
}
bool IsLocaleCharWrap() { return g_bCharWrap; }
void SetLocaleCharWrap(bool bCharWrap) { g_bCharWrap = bCharWrap; }

}  // namespace qel
