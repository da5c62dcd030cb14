#include "game/shell/ProfileRepair.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "game/shell/LevelResults.h"

namespace {

constexpr const char* kLevels = "levels";
constexpr const char* kFinish = "finish";

// A number of the profile and its range from 0; a count is a whole number.
struct tNumberRule {
  const char* m_pKey;
  double m_dMax;
  bool m_bCount;
};

// The numbers of a level's record.
constexpr std::array<tNumberRule, 7> kRecordNumbers = {{
    {"stars", kMaxLevelStars, true},
    {"last_score", kMaxProfileCount, true},
    {"best_score", kMaxProfileCount, true},
    {"total_score", kMaxProfileCount, true},
    {"passes", kMaxProfileCount, true},
    {"last_time", FLT_MAX, false},  // seconds, read as a float
    {"best_time", FLT_MAX, false},
}};

// The numbers at the root.
constexpr std::array<tNumberRule, 2> kRootNumbers = {{
    {"total_stars", kMaxProfileCount, true},
    {"score", kMaxProfileCount, true},
}};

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

// A value as the profile's text shows it.
std::string TextOf(const Json::Value& value) {
  std::string sText = value.toStyledString();
  while (!sText.empty() && sText.back() == '\n') sText.pop_back();
  return sText;
}

// A number out of its range is held at the nearest end, a fraction of a count goes; anything but a
// number is removed (it reads as 0).
void RepairNumber(Json::Value& parent, const tNumberRule& rule, const std::string& sPath,
                  std::vector<tProfileRepair>& vDone) {
  if (!parent.isMember(rule.m_pKey)) return;
  Json::Value& value = parent[rule.m_pKey];
  if (value.isNull()) return;
  if (!value.isNumeric()) {
    vDone.push_back({sPath, TextOf(value) + " is no number, removed"});
    parent.removeMember(rule.m_pKey);
    return;
  }
  const double dValue = value.asDouble();
  double dSound = std::fmin(std::fmax(dValue, 0.0), rule.m_dMax);
  if (rule.m_bCount) dSound = std::trunc(dSound);
  if (dSound == dValue) return;
  const Json::Value sound =
      rule.m_bCount ? Json::Value(static_cast<Json::UInt>(dSound)) : Json::Value(dSound);
  vDone.push_back({sPath, TextOf(value) + " is out of its range, held at " + TextOf(sound)});
  value = sound;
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
    Json::Value& record = levels[sLevel];
    const std::string sPath = std::string(kLevels) + "/" + sLevel;
    if (record.isObject()) {
      for (const tNumberRule& rule : kRecordNumbers)
        RepairNumber(record, rule, sPath + "/" + rule.m_pKey, vDone);
    } else if (!record.isNull()) {
      levels.removeMember(sLevel);
      vDone.push_back({sPath, "no level record, removed"});
    }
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
  for (const tNumberRule& rule : kRootNumbers) RepairNumber(profile, rule, rule.m_pKey, vDone);
  for (const char* pKey : kLevelNameKeys) RepairLevelName(profile, pKey, vDone);
  RepairFinish(profile, vDone);
  return vDone;
}
