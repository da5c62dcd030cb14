#include "game/shell/ProfileRepair.h"

#include <array>

namespace {

constexpr const char* kLevels = "levels";
constexpr const char* kFinish = "finish";

// The profile keys that name a level of a campaign.
constexpr std::array<const char*, 4> kLevelNameKeys = {"max_level", "cur_level", "extra_max_level",
                                                       "extra_cur_level"};

// A number's decimal text as the level names are written: a whole number without a fraction.
bool WholeNumberText(const Json::Value& value, std::string& sText) {
  if (value.isUInt64()) {
    sText = std::to_string(value.asUInt64());
    return true;
  }
  if (value.isInt64()) {
    sText = std::to_string(value.asInt64());
    return true;
  }
  return false;
}

void RepairLevelName(Json::Value& profile, const char* pKey, std::vector<tProfileRepair>& vDone) {
  if (!profile.isMember(pKey)) return;
  Json::Value& value = profile[pKey];
  if (value.isNull() || value.isString()) return;
  std::string sText;
  if (WholeNumberText(value, sText)) {
    value = sText;
    vDone.push_back({pKey, "a number, kept as the text \"" + sText + "\""});
  } else {
    value = Json::Value();
    vDone.push_back({pKey, "no level name, removed"});
  }
}

void RepairLevels(Json::Value& profile, std::vector<tProfileRepair>& vDone) {
  if (!profile.isMember(kLevels)) return;
  Json::Value& levels = profile[kLevels];
  if (levels.isNull()) return;
  if (!levels.isObject()) {
    levels = Json::Value(Json::objectValue);
    vDone.push_back({kLevels, "no object of level records, emptied"});
    return;
  }
  for (const std::string& sLevel : levels.getMemberNames()) {
    const Json::Value& record = levels[sLevel];
    if (record.isObject() || record.isNull()) continue;
    levels.removeMember(sLevel);
    vDone.push_back({std::string(kLevels) + "/" + sLevel, "no level record, removed"});
  }
}

void RepairFinish(Json::Value& profile, std::vector<tProfileRepair>& vDone) {
  if (!profile.isMember(kFinish)) return;
  Json::Value& finish = profile[kFinish];
  if (finish.isNull() || finish.isObject()) return;
  finish = Json::Value();
  vDone.push_back({kFinish, "no record of a finished level, removed"});
}

}  // namespace

std::vector<tProfileRepair> RepairProfile(Json::Value& profile) {
  std::vector<tProfileRepair> vDone;
  if (!profile.isObject()) return vDone;
  RepairLevels(profile, vDone);
  for (const char* pKey : kLevelNameKeys) RepairLevelName(profile, pKey, vDone);
  RepairFinish(profile, vDone);
  return vDone;
}
