/*
 * Turns the purchases stored in the profile into bonus coefficients read from the script, and
 * supplies the factor for the timed people bonus.
 */
#include "game/objects/units/BonusCoeff.h"

#include "engine/script/Script.h"
#include "engine/util/Format.h"
#include "game/scene/LevelServices.h"
#include "game/shell/ProfileValue.h"
#include "game/objects/items/Bonus.h"

namespace {
constexpr int kGroupCount = 3;
constexpr int kItemsPerGroup = 3;
constexpr float kNoCoeff = 1.0f;
constexpr float kPeopleBonusFactor = 1.6f;  // speed and work rate while the people bonus runs

bool IsItemBought(int iKind) { return GetProfileValue(qel::Format("btBuyItem%i", iKind)).AsString() == "yes"; }
}  // namespace

bool IsBonusGroupBought(int iGroup) {
  if (iGroup < 0 || iGroup >= kGroupCount) return false;
  for (int i = 0; i < kItemsPerGroup; ++i) {
    if (!IsItemBought(iGroup * kItemsPerGroup + i)) return false;
  }
  return true;
}

float GetBonusCoeff(int iKind) {
  // Negative kinds need their own case: -1 / 3 is 0 in C++ and would land in group 0. Kind 4
  // belongs to group 1, with kinds 3 and 5.
  const int iGroup = iKind >= 0 ? iKind / kItemsPerGroup : -1;
  // A complete group's coefficient replaces the item's own; the two are not multiplied.
  if (IsBonusGroupBought(iGroup))
    return qel::cScript::GetFloat(qel::Format("bonus_group_coeff%i", iGroup).c_str(), kNoCoeff);
  if (IsItemBought(iKind)) return qel::cScript::GetFloat(qel::Format("bonus_item_coeff%i", iKind).c_str(), kNoCoeff);
  return kNoCoeff;
}

float GetPeopleBonusFactor() {
  return g_pLevelServices && g_pLevelServices->IsBonusActive(kBonusFastPeople) ? kPeopleBonusFactor : 1.0f;
}
