/*
 * Routes sounds and achievements through two replaceable function pointers, and pop-up texts to
 * g_pMiddle. The sound pointer is never null, so it is called unchecked; a null unlocker means
 * g_pMiddle, and without that the achievement is dropped.
 */
#include "game/objects/ObjectFeedback.h"

#include "engine/gui/Locale.h"
#include "engine/sound/Sound.h"
#include "game/scene/LevelServices.h"
#include "game/shell/Middle.h"

namespace {
tPlaySound g_pPlayObjectSound = &qel::PlaySoundOnce;
tUnlockAchievement g_pUnlockObjectAchievement = nullptr;
}  // namespace

void PlayObjectSound(const std::string& sName) { g_pPlayObjectSound(sName); }

void SetObjectSoundPlayer(tPlaySound pPlay) { g_pPlayObjectSound = pPlay ? pPlay : &qel::PlaySoundOnce; }

void UnlockObjectAchievement(const std::string& sId) {
  if (g_pUnlockObjectAchievement) {
    g_pUnlockObjectAchievement(sId);
  } else if (g_pMiddle) {
    g_pMiddle->UnlockAchievement(sId);
  }
}

void SetObjectAchievementUnlocker(tUnlockAchievement pUnlock) { g_pUnlockObjectAchievement = pUnlock; }

void UnlockLevelAchievement(tLevelMoment eMoment) {
  // A null id means the moment earns nothing on this level.
  if (const char* pId = CurrentLevelRules().GetAchievement(eMoment)) UnlockObjectAchievement(pId);
}

void PopupObjectText(const std::string& sKey) {
  if (g_pMiddle) g_pMiddle->PopupAchieveText(qel::GetLocaleString(sKey));
}
