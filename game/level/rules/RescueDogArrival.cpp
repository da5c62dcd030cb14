// Level 600: the tutorial waits while the helicopter brings the rescue dog; once it stands at its
// heliport the dog gets out and goes home, and the level's first order (on "lvl600") is queued for
// the player without holding the clock running.
#include "game/level/MagicWidget.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/units/Man.h"
#include "game/shell/LevelSetup.h"

namespace {
constexpr int kCarrierLanded = 1;  // the state of the dog's carrier standing at its heliport
}  // namespace

void cMagicWidget::UpdateRescueDogArrival() {
  if (!m_bFirstStep) return;
  cLevelSetup& setup = GetLevelSetup();
  setup.m_bTrainingPause = true;
  const cObject* pCarrier = FindObjectByName("heliwithdog", -1);
  if (!pCarrier || pCarrier->GetState() != kCarrierLanded) return;
  m_bFirstStep = false;
  auto* pDog = static_cast<cMan*>(CreateObject(kTypeRescueDog, 0));
  if (!pDog) return;
  pDog->SetKind("");
  const vec2 at = pCarrier->GetPosition();
  pDog->SetPosition(at.x, at.y);
  pDog->SetRoadNodes(pDog->GetRoadNodes());  // its way home starts from the helicopter
  cObject* pFirstOrder = FindObjectByName("lvl600", -1);
  if (!pFirstOrder || !pFirstOrder->IsKindOf(kGameObjectTypeId)) {
    pDog->GoToBase();
    return;
  }
  auto* pTarget = static_cast<cGameObject*>(pFirstOrder);
  AddWorkOrder(pTarget, 0, pTarget->GetServiceType(), true);
  SetNoOrderYet(true);  // the order is the level's, not the player's: the clock still waits
  pDog->GoToBase();
  pDog->SetState(kUnitInBase);
  setup.m_bTrainingPause = false;
}
