#pragma once
// The settings file {AppPath}/conf/settings.lua: six Lua globals that the engine runs at start,
// written by the application object at quit and when the results window asks for it.
#include <string>

#include "engine/sound/AudioTypes.h"

inline constexpr const char* kSettingsFile = "{AppPath}/conf/settings.lua";
inline constexpr int kMaxLibraryVolume = 10000;  // full scale of the sound output's global volumes

// The settings; the defaults are what each reader takes for a missing or mistyped global.
struct tSettings {
  bool m_bRunWindowed = false;  // "runWindowed": false opens full screen
  bool m_bShowTips = true;      // "showTips"
  float m_fSoundVolume = 1.0f;  // "soundVolume", 0..1
  float m_fMusicVolume = 1.0f;  // "musicVolume", 0..1
  std::string m_sLocale;        // "currentLocale": empty means the system language
  int m_iLastMode = 1;          // "lastMode": game mode of the profile loaded when play starts
};

// A global volume of the sound output (0..kMaxLibraryVolume) as a fraction in single precision;
// 0 for a value outside that range.
float VolumeFraction(int iLibraryVolume);
// A global volume of the sound output as a fraction; full while no output is open.
float OutputVolume(qel::tGlobalVolume eGroup);

// The text inside single quotes that Lua reads back as exactly these bytes: backslashes, quotes,
// line breaks and other control bytes are escaped.
std::string QuoteLuaText(const std::string& sText);

// The whole file text, one "name=value" line per global.
std::string FormatSettings(const tSettings& settings);

// Replaces the settings file through the atomic save; false (logged) when it was not replaced.
bool SaveSettingsFile(const tSettings& settings);

// The settings from the Lua globals, as the engine left them after running the file; each missing
// or mistyped global gives its default, and a volume outside 0..1 is brought within it.
tSettings ReadSettings();
