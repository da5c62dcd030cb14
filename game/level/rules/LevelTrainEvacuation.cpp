// The levels of the evacuation by train: while the clock runs, a person leaves the spawn source (the
// object named "source_person") every few seconds, as its tag says, and walks to the crowd, until the
// crowd holds ten; the train is called as soon as the stock holds the gas the source's group number
// asks for, and its station puts the crowd on board.
#include "engine/util/StringUtil.h"
#include "game/level/MagicWidget.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/transport/Train.h"
#include "game/objects/units/Man.h"
#include "game/scene/SceneLayers.h"

namespace {
constexpr const char* kSpawnSource = "source_person";
constexpr const char* kStation = "terminal";
constexpr const char* kEvacuee = "evacuate";  // the kind of the people who come
constexpr int kFullCrowd = 10;                // no one comes while the crowd holds this many
constexpr float kStationAlarmSeconds = 5.0f;  // the station glows this long
}  // namespace

void cMagicWidget::UpdateTrainEvacuation(bool bFirstStep) {
  if (bFirstStep) {
    HighlightObjects(kStation, kStationAlarmSeconds);
    const tObjectList vSources = FindObjectsByName(kSpawnSource, -1);
    m_pSpawnSource = vSources.empty() ? nullptr : vSources.front();
    m_pEvacuationCrowd = GetCrowd();
    m_TrainPrice.Clear();
    if (m_pSpawnSource) {
      m_SpawnTimer.Reset(0.0f);
      m_SpawnTimer.SetTarget(qel::StrToFloat(m_pSpawnSource->GetTag()));
      m_TrainPrice.Set(kResourceGas, m_pSpawnSource->GetGroup());
    }
    // The hover highlight goes under the people.
    if (cObject* pHighlight = GetHighlight()) {
      MoveToLayer(pHighlight, kRoadLayer);
      SendToBack(pHighlight);
    }
  }
  if (!m_pSpawnSource || !m_pEvacuationCrowd) return;
  if (!IsNoOrderYet() && m_pEvacuationCrowd->GetMemberCount() < kFullCrowd &&
      m_SpawnTimer.Step(kFixedStep) == tween::kReached) {
    m_SpawnTimer.Restart();
    SpawnEvacuee();
  }
  cTrain* pTrain = GetTrain();
  if (pTrain && pTrain->GetState() == cTrain::kTrainOff && HasResources(m_TrainPrice)) {
    SpendResources(m_TrainPrice);
    pTrain->Depart(true);
  }
}

void cMagicWidget::SpawnEvacuee() {
  auto* pPerson = static_cast<cMan*>(CreateObject(kTypePerson, 0));
  if (!pPerson) return;
  pPerson->SetPositionV(m_pSpawnSource->GetPosition());
  pPerson->SetKind(kEvacuee);
  // No home to go back to: the person waits in the crowd. A new unit stands on no node until told.
  pPerson->SetBaseType(0);
  pPerson->SetRoadNodes(pPerson->GetRoadNodes());
  const cObject* pCentre = m_pEvacuationCrowd->GetCentre();
  const std::vector<vec2> vRoute =
      FindRouteToPoint(pPerson, pCentre ? pCentre->GetPosition() : pPerson->GetPosition(), true, false);
  if (vRoute.empty()) return;
  pPerson->GoToTarget(vRoute, nullptr);
  m_pEvacuationCrowd->AddMember(pPerson);
  if (m_pEvacuationCrowd->GetMemberCount() >= kFullCrowd) HighlightObjects(kStation, kStationAlarmSeconds);
}
