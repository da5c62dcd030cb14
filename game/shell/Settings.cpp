/*
 * Turns the sound output's volumes into fractions and writes the settings out as Lua source.
 * Saving builds the whole text first, hands it to the data manager in one write and then reports
 * the outcome for the player's notice. The locale is the one free text among the values, so it
 * alone goes through the quoting.
 */
#include "game/shell/Settings.h"

#include "engine/resources/DataManager.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/Format.h"
#include "game/shell/SaveNotice.h"

namespace {

constexpr int kFirstPrintable = 0x20;  // bytes below it are control characters
constexpr int kDelete = 0x7F;          // the one control character above them

}  // namespace

float VolumeFraction(int iLibraryVolume) {
  if (iLibraryVolume < 0 || iLibraryVolume > kMaxLibraryVolume) return 0.0f;
  return static_cast<float>(iLibraryVolume) / static_cast<float>(kMaxLibraryVolume);
}

float OutputVolume(qel::tGlobalVolume eGroup) {
  const qel::cMixer* pMixer = qel::GetSoundMixer();
  return VolumeFraction(pMixer ? pMixer->GetGlobalVolume(eGroup) : kMaxLibraryVolume);
}

std::string QuoteLuaText(const std::string& sText) {
  std::string sOut;
  sOut.reserve(sText.size());
  for (const char c : sText) {
    // Through unsigned char, since a plain char may be signed: the byte 0xC3 would become -61 and
    // be taken for a control character.
    const int iByte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '\'') {
      sOut += '\\';
      sOut += c;
    } else if (iByte < kFirstPrintable || iByte == kDelete) {
      // Three decimal digits, so that a digit after it cannot be read as part of the escape.
      sOut += qel::Format("\\%03i", iByte);
    } else {
      sOut += c;
    }
  }
  return sOut;
}

std::string FormatSettings(const tSettings& settings) {
  return qel::FormatString(
      "runWindowed=%s\nshowTips=%s\nsoundVolume=%f\nmusicVolume=%f\ncurrentLocale='%s'\nlastMode='%i'\n",
      settings.m_bRunWindowed ? "true" : "false", settings.m_bShowTips ? "true" : "false",
      qel::cFormatArg::Double(settings.m_fSoundVolume), qel::cFormatArg::Double(settings.m_fMusicVolume),
      QuoteLuaText(settings.m_sLocale), settings.m_iLastMode);
}

bool SaveSettingsFile(const tSettings& settings) {
  const bool bSaved = qel::cDataManager::WriteText(FormatSettings(settings), kSettingsFile) == qel::kReadDone;
  // Directly after the write, because ReportSave picks up the file layer's last save error as the
  // cause.
  ReportSave(bSaved);
  return bSaved;
}
