// The evacuation by train (levels 617 and 659): the fires burn from the start and never spread;
// people keep coming from the source person to the crowd at the station until ten wait there, and
// the train sets off as soon as the stock holds the gas its journey needs, which it then pays.
#include <cstdlib>

#include "engine/platform/api/FixedStep.h"
#include "game/level/MagicWidget.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/transport/Train.h"
#include "game/objects/units/Man.h"

namespace {
constexpr float kAlarmSeconds = 5.0f;  // the terminal's highlight
constexpr int kFullCrowd = 10;         // people at the station that stop the stream
constexpr int kHighlightLayer = 4;     // the hover highlight goes under the station's crowd
}  // namespace

void cMagicWidget::UpdateTrainEvacuation() {
  const bool bFirst = m_bFirstStep;
  UpdateFire(0.0f, false, false);
  if (bFirst) {
    m_bFirstStep = false;
    HighlightObjects("terminal", kAlarmSeconds);
    m_Case.m_pSpawnSource = FindObjectByName("source_person", -1);
    if (m_Case.m_pSpawnSource) {
      m_Case.m_LevelTimer.Reset(0.0f);
      m_Case.m_LevelTimer.SetTarget(static_cast<float>(std::atof(m_Case.m_pSpawnSource->GetTag().c_str())));
      m_Case.m_GasNeed.Set(kResourceGas, m_Case.m_pSpawnSource->GetGroup());
    }
    m_Case.m_pCrowd = GetCrowd();
    if (cObject* pHighlight = GetHighlight()) {
      MoveToLayer(pHighlight, kHighlightLayer);
      SendToBack(pHighlight);
    }
  }
  cCrowd* pCrowd = m_Case.m_pCrowd;
  if (!m_Case.m_pSpawnSource || !pCrowd) return;
  if (!IsNoOrderYet() && pCrowd->GetMemberCount() < kFullCrowd &&
      m_Case.m_LevelTimer.Step(kFixedStep) == tween::kReached) {
    m_Case.m_LevelTimer.Restart();
    SpawnEvacuee();
    if (pCrowd->GetMemberCount() >= kFullCrowd) HighlightObjects("terminal", kAlarmSeconds);
  }
  cTrain* pTrain = GetTrain();
  if (pTrain && pTrain->GetState() == cTrain::kTrainOff && HasResources(m_Case.m_GasNeed)) {
    SpendResources(m_Case.m_GasNeed);
    pTrain->Depart(true);
  }
}

void cMagicWidget::SpawnEvacuee() {
  cCrowd* pCrowd = m_Case.m_pCrowd;
  auto* pPerson = static_cast<cMan*>(CreateObject(kTypePerson, 0));
  if (!pPerson) return;
  pPerson->SetKind("evacuate");
  pPerson->SetBaseType(0);
  const vec2 at = m_Case.m_pSpawnSource->GetPosition();
  pPerson->SetPosition(at.x, at.y);
  const cObject* pCentre = pCrowd->GetCentre();
  if (!pCentre) return;
  const std::vector<vec2> vRoute = FindRouteToPoint(pPerson, pCentre->GetPosition(), false, false);
  if (vRoute.empty()) return;
  pPerson->GoToTarget(vRoute, nullptr);
  pCrowd->AddMember(pPerson);
}
