/*
 * Adds the crane's sprites, sounds and smoke to the job cycle that cVehicle runs. The base class
 * steps the target's work timer and calls OnWorkStarted and OnWorkFinished from it; the first of
 * these switches the smoke on and the second switches it off. OnStateChange adds the sounds and
 * the working pose before it hands the change on to the base.
 */
#include "game/objects/vehicles/Crane.h"

#include "game/objects/ObjectFeedback.h"
#include "game/objects/units/BonusCoeff.h"

namespace {
constexpr int kNoState = -1;  // the state before the level's first
constexpr const char* kDriveSound = "construction_crane_work";
}  // namespace

cCrane::cCrane(cBaseWidget* pScene) : cVehicle(pScene, kTypeCrane, kTypeCraneBase, kDirections) {
  SetWorkTime(kWorkTime);
}

const char* cCrane::PoseOfSector(int iSector) {
  // Sector 12 gives "vert" and 7 gives "left"; 0 to 2, 14 and 15 fall through to "right".
  if (iSector >= 11 && iSector <= 13) return "vert";
  if (iSector >= 3 && iSector <= 10) return "left";
  return "right";
}

void cCrane::SetKind(const std::string& sKind) {
  cMan::SetKind(sKind);
  AddSpriteSeries("run", "crane", kDirections);
  AddSpriteSeries("bag", "crane", kDirections);
  AddSprite("left", "crane_build_left");
  AddSprite("right", "crane_build_right");
  AddSprite("vert", "crane_build_vert");
  AddStateAnimation(kUnitIdle, "crane0", 1.0f);
  AddStateAnimation(kUnitNoBase, "crane0", 1.0f);
  SetAnimationKey("crane0");
  CreateSmoke("build_smoke", "radius=48");
}

float cCrane::GetSpeed() const { return kSpeed * GetBonusCoeff(cVehicle::kSpeedCoeff); }

float cCrane::GetWorkSpeed() const { return 1.0f; }

void cCrane::SetTrail(bool) {}

int cCrane::OnStateChange(int iOldState, int iNewState) {
  const bool bDrives = iNewState == kUnitToTarget || iNewState == kUnitToBase;
  // A level can begin with the crane already in its base; the kNoState test keeps that first
  // change silent.
  if (bDrives || (iNewState == kUnitInBase && iOldState != kNoState)) PlayObjectSound(kDriveSound);
  if (iNewState == kUnitWorking) {
    PlayObjectSound("construction_crane_apart");
    SetAnimationKey(PoseOfSector(GetDirectionIndex(GetDirection())));
  }
  return cVehicle::OnStateChange(iOldState, iNewState);
}

void cCrane::OnWorkStarted(cGameObject&) {
  // The base version is not called, because it would pause the smoke.
  if (!IsSmokeEnabled()) EnableSmoke(true);
}

void cCrane::OnWorkFinished(cGameObject& target) {
  UnlockObjectAchievement("achieve_602");
  cVehicle::OnWorkFinished(target);
  if (IsSmokeEnabled()) EnableSmoke(false);
}
