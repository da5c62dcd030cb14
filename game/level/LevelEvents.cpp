// The level's events: keys and buttons, the task events of the recount, the finish, and the road and
// obstacle events of its objects; the task counts; the level's own drawing between its layers.
#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/platform/api/Platform.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "game/level/MagicWidget.h"
#include "game/objects/transport/Plane.h"
#include "game/objects/transport/Train.h"
#include "game/level/TaskLines.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/units/Man.h"
#include "game/scene/GameObject.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/scene/road/Road.h"
#include "game/shell/Middle.h"
#include "engine/platform/api/Keys.h"

namespace {
constexpr float kClickedResults = 0.1f;    // seconds to the results after a click in the celebration
constexpr float kBaseStep = 10.0f;         // units the developer keys move the worker base
constexpr int kDeveloperAmount = 10;       // resources the developer keys add or take
constexpr int kDeveloperQuake = 20;        // steps of the developer key's earthquake
constexpr float kTaskSparkRate = 60.0f;    // star-spark emission over a task done
constexpr float kTaskSparkRadius = 20.0f;

// Without a shell the key counts as not held, so the developer keys take their plain meaning.
bool IsLeftShiftHeld() { return qel::g_pShell && qel::g_pShell->GetPlatform().IsKeyHeld(qel::kKeyLeftShift); }

// The resource kind of a task's kind text; -1 for another text.
int ResourceOfKind(const std::string& sKind) {
  // The order matters: the index found here is the resource number CountTask passes to the stock,
  // so "money" reads amount 2.
  static constexpr std::array<const char*, kResourceKindCount> kKinds = {"food", "wood", "money", "gas",
                                                                         "bone"};
  for (int i = 0; i < kResourceKindCount; ++i)
    if (sKind == kKinds[static_cast<size_t>(i)]) return i;
  return -1;
}
}  // namespace

// The level's own hook sees every event first. Cases that break go on to the base class at the
// end; Escape and the developer's Tab return 0 instead.
int cMagicWidget::OnPlayEvent(int iEvent, tMessageParam param) {
  OnLevelEvent(iEvent, param);
  switch (iEvent) {
    case qel::kWidgetKeyDown:
      // Any key skips the training step, Escape included, since this runs before the keys are told
      // apart.
      m_Training.Skip();
      if (param == qel::kKeyEscape) {
        if (g_pMiddle) g_pMiddle->ShowWindow("escape", kLevelShowMode);
        return 0;
      }
      if (g_pMiddle && g_pMiddle->GetDeveloperSwitch() != 0) {
        if (param == qel::kKeyTab) {
          // The base class is called here, before the restart, because the return below bypasses
          // the usual call at the end.
          cLevelWidget::OnPlayEvent(iEvent, param);
          StartLevel();
          return 0;
        }
        RunDeveloperKey(static_cast<int>(param));
      }
      break;
    case qel::kWidgetMouseDown:
      if (param == qel::kMouseLeft) {
        m_Training.OnClick();
        // A timer at 0 is not running, so an ordinary click during play does not bring up the
        // results.
        if (m_fResultsTimer > 0.0f) m_fResultsTimer = kClickedResults;
      } else if (param == qel::kMouseRight) {
        CancelWorkOrders();
      }
      break;
    case kEventTaskDone: {
      qel::PlaySoundOnce("task_done");
      // The done mark of the line that shows the task; a task beyond the lines has none.
      const int iLine = LineOfTask(static_cast<int>(param), GetTaskCount());
      const qel::cCtrl* pImage =
          iLine == kNoTask ? nullptr : FindControl(kLevelWindow, qel::Format("task%i_done", iLine), true);
      cScreenEffects* pEffects = GetScreenEffects();
      if (pImage && pEffects) {
        const qel::tCtrlRect r = pImage->GetRect();
        // The sparks start at the centre of the mark: x 100 and width 40 give 120.
        pEffects->AddStarSpark(kTaskSparkRate, {r.m_fX + r.m_fWidth * 0.5f, r.m_fY + r.m_fHeight * 0.5f},
                               0xFFFFFFFF, kTaskSparkRadius);
      }
      break;
    }
    case kEventLevelFinished:
      Finish();
      break;
    case kEventObjectFreed:
      // The message carries the object's address here, unlike a closed tap's, which carries an id.
      OnRoadOpened(reinterpret_cast<cObject*>(param), true);
      break;
    case kEventBarrierBlocks:
      // A way has closed rather than opened, so no stranded unit is sent home as in OnRoadOpened;
      // reachability is judged anew and the men are recounted.
      InvalidateReachability();
      PostGameEvent(kEventRecount, kTypeMan);
      break;
    case kEventBuildingChanged:
      // No sender and no full recount: only the men are counted again, not the barriers or the
      // train.
      OnRoadOpened(nullptr, false);
      break;
    case kEventTapClosed: {
      cObject* pTap = FindObjectById(static_cast<int>(param), -1);
      if (!pTap || !pTap->IsKindOf(kTypeTap)) break;
      // The tap shares its name with what it feeds: barriers of that name are cleared and particle
      // decor stops. An unnamed tap switches nothing, but the level's hook below still hears of
      // it.
      if (!pTap->GetName().empty()) SwitchNamedObjects(pTap->GetName(), false);
      OnTapClosedByLevel(pTap->GetName());
      PostGameEvent(kEventRecount, kTypeTap);
      break;
    }
    case kEventUnitLeftVehicle:
      InvalidateReachability();
      break;
    default:
      break;
  }
  return cLevelWidget::OnPlayEvent(iEvent, param);
}

// Old reachability is dropped first, so that the units left without a way home search on the road
// as it is now. The recounts are posted as events rather than counted here.
void cMagicWidget::OnRoadOpened(cObject* pSender, bool bRecountAll) {
  InvalidateReachability();
  for (cObject* pUnit : FindObjectsByKind(kTypeMan, kUnitLayer))
    if (pUnit->GetState() == kUnitNoBase) static_cast<cMan*>(pUnit)->GoToBase();
  PostGameEvent(kEventRecount, kTypeMan);
  if (!bRecountAll) return;
  PostGameEvent(kEventRecount, kTypeBarrier);
  // Only an object named "train" affects the train's task; the sender may be null.
  if (pSender && pSender->GetName() == "train") PostGameEvent(kEventRecount, kTypeTrain);
}

// Reached only with the developer switch on, and the key still goes to the base class afterwards.
// Moving and attaching use the first worker base found and do nothing to a base when there is
// none.
void cMagicWidget::RunDeveloperKey(int iKey) {
  const tObjectList vBases = FindObjectsByType(kTypeWorkerBase, -1);
  cObject* pBase = vBases.empty() ? nullptr : vBases.front();
  switch (iKey) {
    case qel::kKeyLeft:
    case qel::kKeyRight:
    case qel::kKeyUp:
    case qel::kKeyDown:
      if (pBase) {
        // Scene y grows upwards here, so Up adds 10 and Down takes 10.
        const float dx = iKey == qel::kKeyLeft ? -kBaseStep : iKey == qel::kKeyRight ? kBaseStep : 0.0f;
        const float dy = iKey == qel::kKeyUp ? kBaseStep : iKey == qel::kKeyDown ? -kBaseStep : 0.0f;
        pBase->MoveByXY(dx, dy);
      }
      break;
    case 'E':
      // The arrow keys only shift the base; this key joins it to the road at its new place, after
      // which the old reachability no longer holds.
      if (pBase && pBase->IsKindOf(kGameObjectTypeId)) AttachToRoad(static_cast<cGameObject*>(pBase));
      InvalidateReachability();
      break;
    case '1':
    case '2':
    case '3':
    case '4': {
      cResources amounts;
      // The digit gives the resource number: '3' is number 2, so it adds 10 money, or takes 10
      // with Shift held. Number 4, bone, has no key.
      amounts.Set(iKey - '1', IsLeftShiftHeld() ? -kDeveloperAmount : kDeveloperAmount);
      AddResources(amounts);
      break;
    }
    case 'F':
      // Posted as an event, so the level ends through the same case as a real finish.
      PostGameEvent(kEventLevelFinished, 0);
      break;
    case 'P':
      if (GetRoad()) GetRoad()->SetVisible(!GetRoad()->IsVisible());
      break;
    case 'D':
      // RemoveObject of this class also takes the barrier out of the shaken list, so a running
      // earthquake does not reach for a removed object.
      for (cObject* pBarrier : FindObjectsByType(kTypeBarrier, -1))
        if (pBarrier->GetKind().starts_with("fog")) RemoveObject(pBarrier);
      break;
    case 'B':
      FadeObjects("fog0", 2.0f, !IsLeftShiftHeld());
      break;
    case 'G':
      for (cObject* pBuilding : FindObjectsByType(kTypeBuild, -1)) {
        auto* pBuild = static_cast<cBuild*>(pBuilding);
        if (pBuild->IsDestroyAllowed()) pBuild->SetOnFire();
      }
      break;
    case 'T':
      // The 20 steps do not begin at once: the earthquake stays pending until a worker is at home.
      StartEarthquake(kDeveloperQuake);
      break;
    default:
      break;
  }
}

// Gives the present progress of a task, worked out anew from the level's objects on each call, so
// it can fall as well as rise. The train and plane tasks give 0 or 1, and an unknown type gives 0.
int cMagicWidget::CountTask(const cLevelTask& task) {
  int iCount = 0;
  switch (task.m_iType) {
    case kTypeBuild:
      for (cObject* pBuilding : FindObjectsByType(kTypeBuild, -1)) {
        // A task without a kind accepts every building; one with a minimum level of 2 counts
        // levels 2 and up.
        const bool bKind = task.m_sKind.empty() || pBuilding->GetKind() == task.m_sKind;
        iCount += bKind && static_cast<cBuild*>(pBuilding)->GetLevel() >= task.m_iMinLevel;
      }
      return iCount;
    case kTypeMan: {
      const cLevelRules& rules = GetRules();
      for (cObject* pUnit : FindObjectsByKind(kTypeMan, -1)) {
        // These are kinds of cMan too, so the search returns them, but they do not belong in the
        // count of men.
        if (pUnit->IsKindOf(kTypeBoat) || pUnit->IsKindOf(kTypeMarauder) || pUnit->IsKindOf(kTypeSnake) ||
            pUnit->IsKindOf(kTypeOffroad) || pUnit->IsKindOf(kTypeRescueDog))
          continue;
        // The first rule overrides the second: under it even a person tagged "sick" is left out.
        // With neither rule, persons are judged like the other men below.
        if (pUnit->IsKindOf(kTypePerson)) {
          if (rules.Has(kRulePersonsNeverCount)) continue;
          if (rules.Has(kRulePersonsCountByTag) && pUnit->GetTag() != "sick" && pUnit->GetTag() != "heli")
            continue;
        }
        // A medic at home counts even when it cannot take an order; everyone else must be able to
        // take one.
        const bool bMedicAtHome = pUnit->IsKindOf(kTypeMedic) && pUnit->GetState() == kUnitInBase;
        iCount += bMedicAtHome || static_cast<cMan*>(pUnit)->CanTakeOrder();
      }
      return iCount;
    }
    case kTypeAnimal:
      for (cObject* pAnimal : FindObjectsByType(kTypeAnimal, -1))
        iCount += pAnimal->GetState() == kUnitInBase;
      return iCount;
    case kTypeItem: {
      // An unknown kind gives -1 and must not reach the stock. The amount is what the stock holds
      // now, so spending lowers the progress.
      const int iKind = ResourceOfKind(task.m_sKind);
      return iKind < 0 ? 0 : GetStock().Get(iKind);
    }
    case kTypePerson:
      for (cObject* pPerson : FindObjectsByType(kTypePerson, -1))
        iCount += pPerson->GetKind() == "evacuate" && pPerson->GetState() == kUnitCarried;
      return iCount;
    case kTypeMarauder:
    case kTypeSnake:
      // Both raider types share this case, so the search uses the task's own type. Raiders on the
      // road or inside are still at large and do not count.
      for (cObject* pRaider : FindObjectsByType(task.m_iType, -1))
        iCount += pRaider->GetState() != kRaiderOnRoad && pRaider->GetState() != kRaiderInside;
      return iCount;
    case kTypeTap:
      for (cObject* pTap : FindObjectsByType(kTypeTap, -1)) iCount += pTap->GetState() == 2;
      return iCount;
    case kTaskFires:
      // Searches by kind, so derived classes count too. The result is the number of fires still
      // burning, which falls as they are put out.
      for (cObject* pBuilding : FindObjectsByKind(kTypeBuild, -1))
        iCount += static_cast<cBuild*>(pBuilding)->IsBurning();
      for (cObject* pPlace : FindObjectsByKind(kTypeBuildPlace, -1))
        iCount += static_cast<cBuildPlace*>(pPlace)->IsBurning();
      for (cObject* pBarrier : FindObjectsByKind(kTypeBarrier, -1))
        iCount += static_cast<cBarrier*>(pBarrier)->IsBurning();
      return iCount;
    case kTaskTrainWay: {
      const cTrain* pTrain = GetTrain();
      // Only x is compared, and reaching the end of the track exactly is enough; without a train
      // the result is 0.
      return pTrain && pTrain->GetPosition().x >= pTrain->GetTrackEnd().x;
    }
    case kTaskPlaneAway: {
      const cPlane* pPlane = GetPlane();
      // The point on the ground decides, not the drawn plane, and it must lie beyond the right
      // edge: exactly on it still gives 0.
      return pPlane && pPlane->GetGroundPoint().x > kScreenWidth;
    }
    default:
      return 0;
  }
}

// Called with one layer at a time; each effect belongs to a single layer, which fixes what it
// covers and what covers it.
void cMagicWidget::DrawLayer(qel::cSpriteBatch* pBatch, int iLayer) {
  if (iLayer == kBackLayer) m_Highlights.Draw();
  if (iLayer == kNodeLayer) GetSpriteEffects().Draw(pBatch);
  if (iLayer == kGlowLayer) {
    // The spots glow only at night; by day, or on a level whose glow layer is not additive, nothing.
    if (m_GlowLevel.GetCurrent() > 0.0f) m_GlowSpots.Draw(m_GlowLevel.GetCurrent(), pBatch);
    // Outside the night test above: dust and meteors are drawn by day as well.
    m_TrembleSmoke.Draw();
    m_MeteorShower.Draw();
  }
  // The layer after kTopLayer would take the level's lightning flash, which never strikes during a level.
}
