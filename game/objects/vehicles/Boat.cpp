/*
 * Sets up the boat and its rates: an active boat bonus raises both speed and work rate, and
 * sailing uses one series of 24 headings, loaded or not.
 */
#include "game/objects/vehicles/Boat.h"

#include "game/objects/items/Bonus.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/scene/LevelServices.h"

namespace {
constexpr const char* kPicture = "boat";

bool IsBoatBonus() { return g_pLevelServices && g_pLevelServices->IsBonusActive(kBonusFastBoat); }
}  // namespace

cBoat::cBoat(cBaseWidget* pScene) : cVehicle(pScene, kTypeBoat, kTypeSeaport, kDirections) {
  SetWorkTime(kWorkTime);
  // A bobbing unit gets no shadow from cMan::DrawShadow, and cMan::DrawPass2 draws it through
  // DrawBatched.
  SetBobbing(true);
}

void cBoat::SetKind(const std::string& sKind) {
  cMan::SetKind(sKind);
  AddSpriteSeries("run", kPicture, kDirections);
  AddSpriteSeries("bag", kPicture, kDirections);
  AddStateAnimation(kUnitIdle, "boat0", 1.0f);
  AddStateAnimation(kUnitNoBase, "boat0", 1.0f);
  SetAnimationKey("boat0");
}

float cBoat::GetSpeed() const {
  // With the bonus 80 * 2.2 gives 176 units a second, before the last coefficient.
  return kSpeed * (IsBoatBonus() ? kBonusFactor : 1.0f) * GetBonusCoeff(cVehicle::kSpeedCoeff);
}

float cBoat::GetWorkSpeed() const { return IsBoatBonus() ? kBonusWorkSpeed : 1.0f; }

int cBoat::OnStateChange(int iOldState, int iNewState) {
  PlayDriveSound(iOldState, iNewState);
  if (iNewState == kUnitToTarget && g_pLevelServices) g_pLevelServices->ClearNoBoatFlag();
  return cVehicle::OnStateChange(iOldState, iNewState);
}
