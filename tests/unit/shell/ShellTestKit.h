#pragma once
// Shell tests run with {AppPath} in a fresh temporary folder and a logger whose lines they read.
#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/resources/Crc32.h"
#include "engine/resources/DataManager.h"
#include "engine/util/PathValues.h"
#include "game/shell/ProfileFile.h"
#include "game/shell/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Json {
// Failed comparisons show the tree as text.
inline void PrintTo(const Value& value, std::ostream* pOut) { *pOut << value.toStyledString(); }
}  // namespace Json

namespace shelltest {

namespace fs = std::filesystem;
using qel::test::ReadWholeFile;
using qel::test::WriteWholeFile;

inline std::string ToText(const std::vector<uint8_t>& vBytes) {
  return std::string(vBytes.begin(), vBytes.end());
}
inline std::vector<uint8_t> ToBytes(const std::string& sText) {
  return std::vector<uint8_t>(sText.begin(), sText.end());
}

// A whole CRC file around the data.
inline std::string CrcFile(const std::string& sData) {
  const auto header = qel::MakeCrcHeader(reinterpret_cast<const uint8_t*>(sData.data()), sData.size());
  return std::string(header.begin(), header.end()) + sData;
}

// A profile file's data made from a JSON text (with its NUL), as the game compresses it.
inline std::string CompressedText(const std::string& sText) {
  return ToText(
      qel::cDataManager::Compress(reinterpret_cast<const uint8_t*>(sText.c_str()), sText.size() + 1));
}

// The tree inside a profile file on disk; null when it cannot be read.
inline Json::Value ReadProfileFile(const std::string& sPath) {
  std::vector<uint8_t> vData;
  Json::Value profile;
  if (qel::cDataManager::ReadBuffer(&vData, sPath, true) == qel::kReadDone) DecodeProfile(vData, &profile);
  return profile;
}

// The lines of one sender, so that what other layers log does not matter.
inline std::string LinesOf(const std::string& sLog, const std::string& sSender) {
  std::string sLines;
  for (size_t iStart = 0; iStart < sLog.size();) {
    const size_t iEnd = std::min(sLog.find('\n', iStart), sLog.size() - 1) + 1;
    if (sLog.compare(iStart, sSender.size() + 2, sSender + ": ") == 0)
      sLines += sLog.substr(iStart, iEnd - iStart);
    iStart = iEnd;
  }
  return sLines;
}

inline Json::Value Object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
  Json::Value object(Json::objectValue);
  for (const auto& [pKey, value] : members) object[pKey] = value;
  return object;
}

// Settings with the sound output's volumes on its own scale.
inline tSettings MakeSettings(bool bRunWindowed, bool bShowTips, int iSoundVolume, int iMusicVolume,
                              const std::string& sLocale, int iLastMode) {
  tSettings settings;
  settings.m_bRunWindowed = bRunWindowed;
  settings.m_bShowTips = bShowTips;
  settings.m_fSoundVolume = VolumeFraction(iSoundVolume);
  settings.m_fMusicVolume = VolumeFraction(iMusicVolume);
  settings.m_sLocale = sLocale;
  settings.m_iLastMode = iLastMode;
  return settings;
}

class cProfileFolderTest : public ::testing::Test {
 protected:
  cProfileFolderTest() { qel::g_sAppPath = m_Folder.GetPath(); }

  // A path under {AppPath}.
  std::string App(const std::string& sPath) const { return m_Folder / sPath; }
  bool Exists(const std::string& sPath) const { return fs::exists(fs::symlink_status(App(sPath))); }

  qel::test::cLogCapture m_Log;  // first, so that it restores {AppPath} last
  qel::test::cTempFolder m_Folder;
};

}  // namespace shelltest
