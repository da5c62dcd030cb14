// Reading the settings back goes through the script host.

#include <cmath>

#include "engine/script/Script.h"
#include "game/shell/GameMode.h"
#include "game/shell/Settings.h"

namespace {

// A volume within 0..1; the default for a value that is no number at all.
float ReadVolume(const char* pName, float fDefault) {
  const float fVolume = qel::cScript::GetFloat(pName, fDefault);
  if (std::isnan(fVolume)) return fDefault;
  return fVolume < 0.0f ? 0.0f : fVolume > 1.0f ? 1.0f : fVolume;
}

}  // namespace

tSettings ReadSettings() {
  const tSettings defaults;
  tSettings settings;
  settings.m_bRunWindowed = qel::cScript::GetBool("runWindowed", defaults.m_bRunWindowed);
  settings.m_bShowTips = qel::cScript::GetBool("showTips", defaults.m_bShowTips);
  settings.m_fSoundVolume = ReadVolume("soundVolume", defaults.m_fSoundVolume);
  settings.m_fMusicVolume = ReadVolume("musicVolume", defaults.m_fMusicVolume);
  settings.m_sLocale = qel::cScript::GetString("currentLocale", defaults.m_sLocale);
  settings.m_iLastMode =
      KnownGameModeOr(qel::cScript::GetInt("lastMode", defaults.m_iLastMode), defaults.m_iLastMode);
  return settings;
}
