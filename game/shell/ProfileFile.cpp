#include "game/shell/ProfileFile.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <string>

#include "engine/resources/DataManager.h"
#include "engine/util/Log.h"

std::vector<uint8_t> EncodeProfile(const Json::Value& profile) {
  const std::string sText = Json::StyledWriter().write(profile);
  int iResult = 0;
  // The terminating NUL goes into the stream as well.
  std::vector<uint8_t> vData = qel::cDataManager::Compress(reinterpret_cast<const uint8_t*>(sText.c_str()),
                                                           sText.size() + 1, &iResult);
  if (iResult != 0) qel::LogError("cPlayer::Save", "Profile not compressed (%i)", iResult);
  return vData;
}

int DecodeProfile(const std::vector<uint8_t>& vData, Json::Value* pProfile) {
  *pProfile = Json::Value();
  int iResult = 0;
  const std::vector<uint8_t> vText = qel::cDataManager::Uncompress(vData.data(), vData.size(), &iResult);
  if (iResult != 0) return iResult;
  const std::string sText(vText.begin(), std::find(vText.begin(), vText.end(), uint8_t{0}));
  // The size, not the text: a profile can be large, and the log is no copy of it.
  qel::LogInfo("cMiddle", "Profile: %s bytes of text", std::to_string(sText.size()));

  Json::Reader reader;
  Json::Value root;
  bool bParsed = false;
  try {
    // Comments are read past but not kept: the styled writer can put a comment and a closing
    // bracket on one line, and the file it wrote would not read back.
    bParsed = reader.parse(sText, root, false);
  } catch (const Json::Exception& error) {
    qel::LogWarning("cPlayer::Load", "%s", error.what());  // nesting beyond the reader's limit
    return qel::kReadEmpty;
  }
  if (!bParsed) {
    qel::LogWarning("cPlayer::Load", "%s", reader.getFormattedErrorMessages());
    return qel::kReadEmpty;
  }
  // The game reads and writes keys of the root, so a root of another kind cannot be used.
  if (!root.isObject() && !root.isNull()) {
    qel::LogWarning("cPlayer::Load", "Profile root is not an object");
    return qel::kReadEmpty;
  }
  *pProfile = std::move(root);
  return qel::kReadDone;
}
