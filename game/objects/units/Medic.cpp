/*
 * Gives the medic its walk, one looping work animation and a departure sound.
 */
#include "game/objects/units/Medic.h"

#include "engine/util/Format.h"
#include "game/objects/ObjectFeedback.h"
#include "game/scene/AppRandom.h"

cMedic::cMedic(cBaseWidget* pScene) : cServiceUnit(pScene, kTypeMedic, kTypeHospital, "medic") {}

void cMedic::SetKind(const std::string& sKind) {
  cServiceUnit::SetKind(sKind);
  AddSpriteSeries("run", "medic_run", kDirectionCount);
  tWorkEntry work{0, "", "medic_work", cFrameAnim::kLoop, "", 0.0f, 0.0f};
  // Together with type 0 this makes FindWorkEntry accept whatever the target is; without it the
  // empty kind would fit only targets whose kind is empty.
  work.m_bAnyKind = true;
  AddWorkAnimation(work);
}

int cMedic::OnStateChange(int iOldState, int iNewState) {
  OnServiceStateChange(iNewState);
  if (iNewState == kUnitToTarget) PlayObjectSound(qel::Format("medic_out%i", DrawAppRandom15() & 1));
  return cMan::OnStateChange(iOldState, iNewState);
}
