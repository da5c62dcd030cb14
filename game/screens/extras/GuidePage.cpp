/*
 * Appends a description's paragraphs to a list and steps through entries in a circle, using the
 * count that the last filled list left in g_iExtraEntryCount.
 */
#include "game/screens/extras/GuidePage.h"

#include "engine/gui/Locale.h"
#include "engine/resources/FileSystem.h"
#include "engine/script/Script.h"
#include "engine/util/Format.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/screens/extras/ExtrasState.h"

namespace {

constexpr const char* kParagraphFont = "ArialRegular18";
constexpr const char* kParagraphFormat = "^185560FF%s^^";

}  // namespace

void AddDescription(cSmoothListCtrl& list, const std::string& sFile, const std::string& sKeyPrefix) {
  const qel::cPath file(sFile);
  if (!qel::cFileSystem::FileExists(file)) return;
  // Has to run before the lookups below, which read the texts it sets.
  qel::luafile(file);
  for (int n = 0; n < kMaxParagraphs; ++n) {
    const std::string& sText = qel::GetLocaleString(sKeyPrefix + std::to_string(n));
    if (sText == kAbsentEntry) break;
    list.AddAchieveItem(-1, "", kParagraphFont, qel::Format(kParagraphFormat, sText), false);
  }
}

// With 5 entries, 0 goes back to 4 here, and NextEntry takes 4 on to 0.
int PreviousEntry(int iIndex) { return iIndex - 1 < 0 ? g_iExtraEntryCount - 1 : iIndex - 1; }

int NextEntry(int iIndex) { return iIndex + 1 == g_iExtraEntryCount ? 0 : iIndex + 1; }
