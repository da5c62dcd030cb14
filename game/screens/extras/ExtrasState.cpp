/*
 * Holds the state that the bonus screens share as plain globals, with the functions that reset it,
 * and maps entry numbers to ids and locale texts.
 */
#include "game/screens/extras/ExtrasState.h"

#include "engine/gui/Locale.h"
#include "engine/render/Texture.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"

std::vector<int> g_ExtraSelection;
int g_iExtraIndex = 0;
int g_iExtraEntryCount = 0;
cSoundTrackItemCtrl* g_pPlayingTrackItem = nullptr;
std::unique_ptr<qel::cSound> g_pTrackSound;
std::shared_ptr<qel::cTexture> g_pPreviewTexture;

void ResetExtrasState() {
  g_ExtraSelection.clear();
  g_iExtraIndex = 0;
  g_iExtraEntryCount = 0;
  g_pPlayingTrackItem = nullptr;
  qel::cSound::StopAndDelete(g_pTrackSound);
  ReleaseArtPreview();
}

void ReleaseArtPreview() {
  // The name is read from the texture itself, so it has to leave the map before the pointer is
  // reset.
  if (g_pPreviewTexture) qel::UnregisterTexture(g_pPreviewTexture->GetName());
  g_pPreviewTexture.reset();
}

std::string GetGuideLevelId(int iIndex) {
  const std::string sDigits = std::to_string(iIndex);
  if (sDigits.size() == 1) return "60" + sDigits;
  if (sDigits.size() == 2) return "6" + sDigits;
  return sDigits;
}

std::string GetGuideLevelName(int iIndex) {
  if (iIndex < kGuideNormalLevels) return qel::FormatString(qel::GetLocaleString("LevelName"), iIndex + 1);
  // Numbering restarts at the bonus levels: index 49 is shown as 50, index 50 as 1.
  return qel::FormatString(qel::GetLocaleString("ExtraLevelName"), iIndex - (kGuideNormalLevels - 1));
}

std::string GetLocaleEntry(const std::string& sPrefix, int n) {
  const std::string& sText = qel::GetLocaleString(sPrefix + std::to_string(n));
  return sText == kAbsentEntry ? std::string() : sText;
}

std::string ReplaceAll(std::string sText, const std::string& sWhat, const std::string& sWith) {
  if (sWhat.empty()) return sText;
  // Resuming behind the inserted text keeps a replacement that contains the searched text, such as
  // "/" by " / ", from looping forever.
  for (size_t iAt = sText.find(sWhat); iAt != std::string::npos; iAt = sText.find(sWhat, iAt + sWith.size()))
    sText.replace(iAt, sWhat.size(), sWith);
  return sText;
}
