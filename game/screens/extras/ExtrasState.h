#pragma once
// What the bonus-content screens and their list items share for the whole program: the download
// selection, the page the guides and the preview show, the soundtrack playing and the preview
// picture; and the numbering of the guide's levels and the numbered locale entries.
#include <memory>
#include <string>
#include <vector>

namespace qel {
class cSound;
class cTexture;
}  // namespace qel

class cSoundTrackItemCtrl;

inline constexpr int kGuideNormalLevels = 50;       // levels 0 to 49 are the valley's, the rest bonus levels
inline constexpr const char* kAbsentEntry = "<.>";  // the locale text that stands for an absent entry
inline constexpr const char* kBackButton = "btBack";  // every bonus-content screen's way back

// Numbers of the pictures or soundtracks ticked for download, in the order they were ticked.
extern std::vector<int> g_ExtraSelection;
// The level, character or picture whose page the guides and the preview show.
extern int g_iExtraIndex;
// Entries (levels or characters) of the last guide or personages list; previous and next wrap with it.
extern int g_iExtraEntryCount;
// The soundtrack item whose music plays, or null (not owned), and that music's looped sound.
extern cSoundTrackItemCtrl* g_pPlayingTrackItem;
extern std::unique_ptr<qel::cSound> g_pTrackSound;
// The picture the preview shows, registered in the texture map under its name; null before one.
extern std::shared_ptr<qel::cTexture> g_pPreviewTexture;

// Back to the state of a program start: nothing ticked or playing, the first page, no preview.
void ResetExtrasState();
// The preview picture leaves the texture map and is let go.
void ReleaseArtPreview();

// "600" for 0, "649" for 49: the index's decimal text with "60" before one digit and "6" before two.
std::string GetGuideLevelId(int iIndex);
// "LevelName" with index + 1 below 50, "ExtraLevelName" with index - 49 from 50 on.
std::string GetGuideLevelName(int iIndex);
// The text of the key prefix + n, empty when it is missing or the absent entry.
std::string GetLocaleEntry(const std::string& sPrefix, int n);
// Every occurrence of what, searched from the start and each time behind the last replacement.
std::string ReplaceAll(std::string sText, const std::string& sWhat, const std::string& sWith);
