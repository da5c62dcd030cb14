/*
 * Sets up the off-road vehicle on top of cVehicle, which does the driving and the work; added here
 * are its sprites, its drive sounds and a bonus that raises both speed and work rate while it
 * runs.
 */
#include "game/objects/vehicles/Offroad.h"

#include "game/objects/items/Bonus.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/scene/LevelServices.h"

namespace {

bool IsOffroadBonus() { return g_pLevelServices && g_pLevelServices->IsBonusActive(kBonusFastOffroad); }
}  // namespace

cOffroad::cOffroad(cBaseWidget* pScene) : cVehicle(pScene, kTypeOffroad, kTypeGarage, kDirections) {
  SetWorkTime(kWorkTime);
}

void cOffroad::SetKind(const std::string& sKind) {
  cMan::SetKind(sKind);
  // Driving empty and driving loaded look the same.
  AddSpriteSeries("run", "offroad", kDirections);
  AddSpriteSeries("bag", "offroad", kDirections);
  AddStateAnimation(kUnitIdle, "offroad0", 1.0f);
  AddStateAnimation(kUnitNoBase, "offroad0", 1.0f);
  SetAnimationKey("offroad0");
  CreateSmoke("offroad_smoke", "");
}

float cOffroad::GetSpeed() const {
  // With the bonus and a coefficient of 1 this is 100 * 2.2 = 220 pixels per second.
  return kSpeed * (IsOffroadBonus() ? kBonusFactor : 1.0f) * GetBonusCoeff(cVehicle::kSpeedCoeff);
}

float cOffroad::GetWorkSpeed() const { return IsOffroadBonus() ? kBonusWorkSpeed : 1.0f; }

int cOffroad::OnStateChange(int iOldState, int iNewState) {
  PlayDriveSound(iOldState, iNewState);
  return cVehicle::OnStateChange(iOldState, iNewState);
}

void cOffroad::OnWorkFinished(cGameObject& target) {
  cVehicle::OnWorkFinished(target);
  // The base class pauses the smoke during work but keeps the flag, so this restores the intervals
  // if the smoke was on before.
  if (IsSmokeEnabled()) EnableSmoke(true);
}
