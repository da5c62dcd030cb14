// Level 669: the last task done does not end the level. The rescue dog and every worker walk to the
// heliport and board the helicopter, which flies off; the level ends when it has arrived.
#include <algorithm>

#include "game/level/MagicWidget.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/units/Man.h"
#include "game/objects/vehicles/Helicopter.h"

namespace {
constexpr float kBoardingReach = 70.0f;  // px from the heliport at which a walker boards
constexpr float kArrived = 1.0f;         // px from its destination at which the flight is over
enum tEndingPhase : int { kEndingWaits = 0, kEndingBoards = 1, kEndingFlies = 2 };

bool IsNear(const cObject* pUnit, const cObject* pPlace) {
  const vec2 d = pUnit->GetPosition() - pPlace->GetPosition();
  return d.x * d.x + d.y * d.y < kBoardingReach * kBoardingReach;
}
}  // namespace

void cMagicWidget::UpdateHeliportEnding() {
  SetNoAutoFinish(true);
  const tObjectList vHelicopters = FindObjectsByType(kTypeHelicopter, -1);
  if (vHelicopters.empty()) return;
  auto* pHelicopter = static_cast<cHelicopter*>(vHelicopters.front());
  const tObjectList vHeliports = FindObjectsByType(kTypeHeliport, -1);
  cObject* pHeliport = vHeliports.empty() ? nullptr : vHeliports.front();
  const tObjectList vDogs = FindObjectsByType(kTypeRescueDog, -1);
  auto* pDog = vDogs.empty() ? nullptr : static_cast<cMan*>(vDogs.front());
  const tObjectList vWorkers = FindObjectsByType(kTypeWorker, -1);
  switch (m_Case.m_iEndingPhase) {
    case kEndingWaits: {
      if (pHelicopter->GetState() != kHeliIdle || !IsAllDone() || !pHeliport) return;
      const auto walkToHeliport = [&](cMan* pWalker) {
        const std::vector<vec2> vRoute =
            FindRoute(pWalker, static_cast<cGameObject*>(pHeliport), false, false);
        if (vRoute.empty()) return;
        pWalker->SetPath(vRoute);
        pWalker->SetState(kUnitToTarget);
      };
      if (pDog) walkToHeliport(pDog);
      for (cObject* pWorker : vWorkers) walkToHeliport(static_cast<cMan*>(pWorker));
      m_Case.m_iEndingPhase = kEndingBoards;
      return;
    }
    case kEndingBoards: {
      if (pHelicopter->GetState() != kHeliIdle || !pHeliport) return;
      bool bAllBoarded = true;
      if (pDog && pDog->GetState() != kUnitCarried) {
        if (IsNear(pDog, pHeliport)) {
          pDog->SetState(kUnitCarried);
          pDog->SetBobbing(false);
        } else {
          bAllBoarded = false;
        }
      }
      for (cObject* pWorker : vWorkers) {
        if (pWorker->GetState() == kUnitCarried) continue;
        if (IsNear(pWorker, pHeliport)) {
          pWorker->SetState(kUnitCarried);
        } else {
          bAllBoarded = false;
        }
      }
      if (!bAllBoarded) return;
      m_Case.m_iEndingPhase = kEndingFlies;
      pHelicopter->FlyOffScene();
      return;
    }
    default:
      // In flight the helicopter has left its heliport: this phase does not wait for it there.
      if (pHelicopter->GetDistanceToDestination() < kArrived) FinishLevel();
      return;
  }
}
