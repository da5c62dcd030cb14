#pragma once
// A player's profile file as the game keeps it: the JSON text with its NUL, compressed, behind the
// file's CRC. Written and read with the engine's own file layer.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/DataManager.h"

namespace qel::test {

inline bool WriteProfile(const std::string& sFile, const std::string& sJson) {
  const std::vector<uint8_t> vData =
      cDataManager::Compress(reinterpret_cast<const uint8_t*>(sJson.c_str()), sJson.size() + 1);
  return cDataManager::WriteBuffer(vData, cPath(sFile), true) == kReadDone;
}

// The JSON text; empty when the file cannot be read.
inline std::string ReadProfile(const std::string& sFile) {
  std::vector<uint8_t> vData;
  if (cDataManager::ReadBuffer(&vData, cPath(sFile), true) != kReadDone) return {};
  int iResult = 0;
  const std::vector<uint8_t> vText = cDataManager::Uncompress(vData.data(), vData.size(), &iResult);
  return iResult == 0 ? std::string(vText.begin(), std::find(vText.begin(), vText.end(), uint8_t{0}))
                      : std::string();
}

// The profile of a player who has come as far as the level of that name: it is open and chosen on
// the map.
inline std::string ReachedLevel(const std::string& sLevel) {
  return R"({"max_level": ")" + sLevel + R"(", "cur_level": ")" + sLevel +
         R"(", "total_stars": 0, "shopFirstTime": true})";
}

}  // namespace qel::test
