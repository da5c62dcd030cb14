/*
 * Holds what units with a home base of their own share: the constructor fixes type, home and
 * sprite prefix, SetKind builds the waiting poses from that prefix, and a class such as cMedic
 * calls OnServiceStateChange from its own OnStateChange.
 */
#include "game/objects/units/ServiceUnit.h"

#include "game/objects/units/BonusCoeff.h"
#include "game/scene/LevelServices.h"

cServiceUnit::cServiceUnit(cBaseWidget* pScene, int iType, int iBaseType, const char* pPrefix)
    : cMan(pScene), m_iType(iType), m_sPrefix(pPrefix) {
  SetWorkTime(kWorkTime);
  SetBaseType(iBaseType);
}

int cServiceUnit::GetType() const { return m_iType; }

bool cServiceUnit::IsKindOf(int iType) const { return iType == m_iType || cMan::IsKindOf(iType); }

float cServiceUnit::GetSpeed() const {
  return kBaseSpeed * GetPeopleBonusFactor() * GetBonusCoeff(kSpeedCoeff);
}

void cServiceUnit::SetKind(const std::string& sKind) {
  cMan::SetKind(sKind);
  for (int iState : {kUnitNoBase, kUnitWaitBoat, kUnitIdle, kUnitWaitHeli, kUnitWaitOffroad, kUnitBuried}) {
    // The roof state gets the idle poses only where the class asks for them; otherwise this loop
    // adds none for it.
    if (iState == kUnitWaitBoat && !WaitsOnRoofIdle()) continue;
    AddStateAnimation(iState, Sprite("_idle0"), 0.5f);
    AddStateAnimation(iState, Sprite("_idle1"), 0.25f);
    AddStateAnimation(iState, Sprite("_idle2"), 0.25f);
  }
  AddStateAnimation(kUnitWaitMedic, Sprite("_ill"), 0.8f);
  AddStateAnimation(kUnitWaitMedic, Sprite("_ill_alert"), 0.2f);
  AddStateAnimation(kUnitInWaterBoat, Sprite("_sink"), 1.0f);
  AddStateAnimation(kUnitInWaterDog, Sprite("_sink"), 1.0f);
  cGameObject::SetAnimation(Sprite("_idle0"), cFrameAnim::kStopped);
}

void cServiceUnit::OnServiceStateChange(int iNewState) {
  if (iNewState == kUnitInBase && g_pLevelServices) g_pLevelServices->InvalidateReachability();
  // The carried resources are passed back unchanged and just the second value is reset; cMedic has
  // this done before cMan handles the change.
  if (iNewState == kUnitToBase) SetCarried(GetCarried(), 0);
}
