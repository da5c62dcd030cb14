// Levels 649 and 661: the evacuation by plane at night. People keep coming from the source person to
// the crowd; the plane lands in the dark once the beacon is lit, the crowd (group 404) walks to it and
// boards, and the plane takes off with everybody on board. The snow stops at night.
#include <algorithm>

#include "engine/platform/api/FixedStep.h"
#include "engine/util/StringUtil.h"
#include "game/level/MagicWidget.h"
#include "game/level/rules/SceneScan.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/transport/Beacon.h"
#include "game/objects/transport/Plane.h"
#include "game/objects/units/Man.h"
#include "game/scene/particles/ParticleEmitter.h"

namespace {
constexpr float kAlarmSeconds = 5.0f;  // the alarm's highlight
constexpr int kCrowdLimit = 7;         // people in the crowd that stop the stream
constexpr int kBoardingGroup = 404;    // the people walking to the plane
}  // namespace

void cMagicWidget::UpdatePlaneEvacuation() {
  if (TakeFirstStep()) {
    m_pSpawnSource = FindObjectByName("source_person", -1);
    if (m_pSpawnSource) {
      m_SpawnTimer.Reset(0.0f);
      m_SpawnTimer.SetTarget(qel::StrToFloat(m_pSpawnSource->GetTag()));
    }
    m_pEvacuationCrowd = GetCrowd();
    HighlightObjects("alarm", kAlarmSeconds);
  }
  if (!m_pSpawnSource || !m_pEvacuationCrowd) return;
  if (!IsNoOrderYet() && m_SpawnTimer.Step(kFixedStep) == tween::kReached) {
    m_SpawnTimer.Restart();
    if (m_pEvacuationCrowd->GetMemberCount() < kCrowdLimit) SpawnEvacuee();
  }
  cPlane* pPlane = GetPlane();
  if (!pPlane) return;
  const cBeacon* pBeacon = GetBeacon();
  if (IsDark() && pPlane->GetState() == cPlane::kPlaneAway && pBeacon &&
      pBeacon->GetState() == cBeacon::kBeaconLit)
    pPlane->FlyWithLanding();
  if (pPlane->GetState() != cPlane::kPlaneStanding) return;
  bool bAllOnBoard = true;
  ForEachSceneObject(*this, [&](const cObject* pObject) {
    if (pObject->GetType() == kTypePerson && pObject->GetGroup() == kBoardingGroup &&
        pObject->GetState() != kUnitCarried)
      bAllOnBoard = false;
  });
  if (!bAllOnBoard) return;
  PostGameEvent(kEventRecount, kTypePerson);
  pPlane->TakeOff();
}

void cMagicWidget::OnPlaneEvacuationEvent(int iEvent, tMessageParam param) {
  cCrowd* pCrowd = m_pEvacuationCrowd;
  if (iEvent != kEventPlane || !pCrowd) return;
  const auto* pPlane = reinterpret_cast<const cObject*>(param);
  if (!pPlane) return;
  for (cMan* pMember : pCrowd->GetMembers()) {
    pCrowd->RemoveMember(pMember);
    pMember->SetGroup(kBoardingGroup);
    pMember->GoToTarget({pMember->GetPosition(), pPlane->GetPosition()}, nullptr);
  }
}

void cMagicWidget::OnNightBegins() {
  cParticleEmitterInfo* pSnow = m_Case.m_pSnow;
  if (!pSnow || !IsNightEvacuationLevel()) return;
  m_Case.m_fSnowRate = pSnow->GetEmitRate();
  pSnow->SetEmitRate(0.0f);
}

void cMagicWidget::OnDayBegins() {
  cParticleEmitterInfo* pSnow = m_Case.m_pSnow;
  if (!pSnow || !IsNightEvacuationLevel()) return;
  pSnow->SetEmitRate(m_Case.m_fSnowRate);
}
