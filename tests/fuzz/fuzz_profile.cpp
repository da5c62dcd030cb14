// Profile data: read as a compressed profile and, compressed here first, as a profile's text.
// A profile that was read, and repaired as the game repairs it, saves as data that reads back. (The tree read
// back may differ where the input held invalid UTF-8: the writer replaces such bytes, which can also rename
// keys.)
#include <cstdlib>

#include "engine/resources/DataManager.h"
#include "game/shell/ProfileFile.h"
#include "game/shell/ProfileRepair.h"

namespace {

void ReadProfile(const std::vector<uint8_t>& vData) {
  Json::Value profile;
  const int iResult = DecodeProfile(vData, &profile);
  if (iResult != qel::kReadDone) {
    if (!profile.isNull() || (iResult != qel::kReadEmpty && iResult >= 0)) std::abort();
    return;
  }
  if (!profile.isObject() && !profile.isNull()) std::abort();
  // What the reading repairs needs no second repair.
  RepairProfile(profile);
  if (!RepairProfile(profile).empty()) std::abort();
  Json::Value again;
  if (DecodeProfile(EncodeProfile(profile), &again) != qel::kReadDone) std::abort();
  if (!again.isObject() && !again.isNull()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
  const std::vector<uint8_t> vData(pData, pData + iSize);
  ReadProfile(vData);
  std::vector<uint8_t> vText = vData;
  vText.push_back(0);
  ReadProfile(qel::cDataManager::Compress(vText.data(), vText.size()));
  return 0;
}
