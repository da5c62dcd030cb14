/*
 * Builds a soundtrack's sample name and loads that sample on demand; the name serves both as the
 * sound buffer's key and as the file's stem, so the two have to agree.
 */
#include "game/screens/extras/ExtrasFiles.h"

#include "engine/sound/SoundManager.h"
#include "engine/util/Format.h"
#include "engine/util/Path.h"
#include "game/scene/LoadData.h"

std::string SoundtrackName(int iNumber) { return qel::Format("soundtrack%i", iNumber); }

void LoadSoundtrack(const std::string& sName) {
  if (!qel::g_pSoundManager || qel::g_pSoundManager->FindSoundBuffer(sName) != 0) return;
  cLoadSound(
      qel::cPath(std::string("{StaticPath}") + kExtrasMusicFolder + "/" + sName + kSoundtrackExtension),
      kDefaultPlaybacks)
      .Load();
}
