/*
 * Keeps a won level's time, score and stars in its profile entry and answers whether a level is
 * locked. Each save reads the stored value, compares and writes only an improvement, besides the
 * last result and running totals. Star gains feed the total that GetTotalStars reads back.
 */
#include "game/shell/LevelResults.h"

#include "game/shell/Middle.h"
#include "game/shell/ProfileValue.h"

namespace {
constexpr const char* kLevels = "levels";
}  // namespace

unsigned int AddCapped(unsigned int uTotal, unsigned int uAdd) {
  // Added in a wider type, since a wrapped 32-bit sum could slip under the limit.
  const unsigned long long uSum = static_cast<unsigned long long>(uTotal) + uAdd;
  return uSum > kMaxProfileCount ? kMaxProfileCount : static_cast<unsigned int>(uSum);
}

int GetTotalStars() {
  const unsigned int uStars = GetProfileValue("total_stars").AsUInt();
  // A stored count above INT_MAX could turn negative in the cast.
  return static_cast<int>(uStars > kMaxProfileCount ? kMaxProfileCount : uStars);
}

void SaveLevelTime(const std::string& sLevel, float fSeconds) {
  GetProfileValue(kLevels, sLevel, "last_time").SetFloat(fSeconds);
  cProfileValue best = GetProfileValue(kLevels, sLevel, "best_time");
  const float fBest = best.AsFloat();
  if (fBest <= 0.0f || fBest > fSeconds) best.SetFloat(fSeconds);
}

void SaveLevelScore(const std::string& sLevel, unsigned int uScore) {
  GetProfileValue(kLevels, sLevel, "last_score").SetUInt(uScore);
  cProfileValue best = GetProfileValue(kLevels, sLevel, "best_score");
  const unsigned int uBest = best.AsUInt();
  if (uBest == 0 || uBest < uScore) best.SetUInt(uScore);
  cProfileValue total = GetProfileValue(kLevels, sLevel, "total_score");
  total.SetUInt(AddCapped(total.AsUInt(), uScore));
}

unsigned int SaveLevelStars(const std::string& sLevel, unsigned int uStars) {
  // Cleared before the early return, so a replay without improvement leaves no earlier gain
  // behind.
  if (g_pMiddle) g_pMiddle->SetStarsGained(0);
  cProfileValue stars = GetProfileValue(kLevels, sLevel, "stars");
  const unsigned int uOld = stars.AsUInt();
  if (uOld >= uStars) return 0;
  // Only the difference counts: going from 2 stars to 3 adds 1 to the total.
  const unsigned int uGain = uStars - uOld;
  cProfileValue total = GetProfileValue("total_stars");
  total.SetUInt(AddCapped(total.AsUInt(), uGain));
  stars.SetUInt(uStars);
  if (g_pMiddle) g_pMiddle->SetStarsGained(static_cast<int>(uGain));
  return uGain;
}

bool IsLevelLocked(const std::string& sLevel) {
  const std::string sExtraMax = GetProfileValue("extra_max_level").AsString();
  const std::string sMax = GetProfileValue("max_level").AsString();
  // Text order follows number order only for names of equal length: with "610" as maximum, "605"
  // is unlocked, but so is "1000".
  const bool bUnlocked = (!sExtraMax.empty() && sLevel <= sExtraMax) || (!sMax.empty() && sLevel <= sMax);
  return !bUnlocked;
}

bool IsExtraLevelLocked(int iExtraLevel) {
  return IsLevelLocked(std::to_string(iExtraLevel + kExtraLevelBase));
}
