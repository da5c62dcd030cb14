#pragma once
// The sounds and achievements that level objects set off: sounds go to the engine's one-shot sounds
// or to a player a test sets; achievements to the application object, when there is one, or to an
// unlocker a test sets.
#include <string>

#include "game/scene/LevelRules.h"
#include "game/scene/particles/EffectSound.h"

void PlayObjectSound(const std::string& sName);
// Null restores the engine's one-shot sounds.
void SetObjectSoundPlayer(tPlaySound pPlay);
void UnlockObjectAchievement(const std::string& sId);
// Where the achievements go instead of the application object; null restores it.
using tUnlockAchievement = void (*)(const std::string& sId);
void SetObjectAchievementUnlocker(tUnlockAchievement pUnlock);
// The achievement that the moment earns on the level being played, if it earns one there.
void UnlockLevelAchievement(tLevelMoment eMoment);
// The achievement pop-up with the text of the key as its line.
void PopupObjectText(const std::string& sKey);
