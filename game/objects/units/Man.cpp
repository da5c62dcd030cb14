// The unit's state machine: walking, working, carrying home, and the answers of people in danger.
#include "game/objects/units/Man.h"

#include <cmath>

#include "engine/gui/Locale.h"
#include "engine/sound/Sound.h"
#include "engine/util/Log.h"
#include "engine/util/MathConstants.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"

namespace {
// 4.5 degrees, the largest tilt to either side.
constexpr float kBobTilt = qel::kPi / 40.0f;  // radians
constexpr float kExclamationPeriod = 15.0f;
constexpr float kExclamationRearm = 10.0f;
constexpr float kExclamationRandom = 5.0f;
constexpr float kPlainSpeed = 50.0f;  // pixels per second
constexpr int kHelpPrice = 80;        // money or gas
constexpr int kRescueDogPrice = 40;
constexpr vec2 kGroundSize{48.0f, 32.0f};
constexpr int kTrailRoom = 16;  // trail images reserved: a mark every second step lives 0.7 s
constexpr const char* kSender = "cMan";

// The ranges cover states 7 to 10 and 14 to 16 by number, so they depend on the order of
// UnitState. A state inserted there would count as waiting too.
bool IsWaitingForHelp(int iState) {
  return (iState >= kUnitWaitMedic && iState <= kUnitWaitBoat) ||
         (iState >= kUnitWaitOffroad && iState <= kUnitInWaterDog);
}

bool IsAchievementState(int iState) {
  return iState == kUnitNoBase || iState == kUnitWaitMedic || iState == kUnitWaitHeli ||
         iState == kUnitWaitBoat || iState == kUnitWaitOffroad;
}

// For the boat this takes the person in the water, while IsAchievementState takes kUnitWaitBoat;
// the two lists are not interchangeable.
bool IsRescuedFrom(int iState) {
  return iState == kUnitNoBase || iState == kUnitWaitMedic || iState == kUnitWaitHeli ||
         iState == kUnitInWaterBoat || iState == kUnitWaitOffroad || iState == kUnitInWaterDog;
}
}  // namespace

cMan::cMan(cBaseWidget* pScene) : cGameObject(pScene) {
  SetLayer(kUnitLayer);
  m_Carried = cResources();
  m_vTrail.reserve(kTrailRoom);
  SetDirectionCount(kDirectionCount);
  // Random starts keep units created together from bobbing in step; the exclamation timer below
  // gets one for the same reason.
  m_fBobPhase = DrawAppFraction() * qel::kFullTurn;
  m_fExclamationTimer = DrawAppFraction() * kExclamationPeriod;
}

cMan::~cMan() = default;

int cMan::GetType() const { return kTypeMan; }

bool cMan::IsKindOf(int iType) const { return iType == kTypeMan || cGameObject::IsKindOf(iType); }

void cMan::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  m_Shadow.Set("worker_shadow", cFrameAnim::kStopped, false);
  m_Exclamation.Set("icon_exclamation", cFrameAnim::kLoop, false);
}

// The unit keeps no target pointer: each call asks the level through the order, so the answer is
// null as soon as the order is dropped or forgotten.
cGameObject* cMan::GetTarget() const {
  return m_pOrder && g_pLevelServices ? g_pLevelServices->GetOrderTarget(*m_pOrder) : nullptr;
}

// This is the default of m_pIsBaseMatch. GoToBase uses it to choose a home and IsFree asks it
// again for a unit inside, so a unit whose base catches fire is not free until the fire is out.
// The kind test has to come before the cast.
bool cMan::IsBaseMatchDefault(const cGameObject* pBase) {
  if (!pBase || !pBase->IsKindOf(kTypeBuild)) return false;
  const auto* pBuild = static_cast<const cBuild*>(pBase);
  return !pBuild->IsBurning() && !pBuild->HasOccupant() && pBuild->IsBuilt() &&
         pBuild->GetRemainingWork() <= 0.0f;
}

bool cMan::IsFree() const {
  switch (GetState()) {
    case kUnitInBase:
      return m_pIsBaseMatch && m_pIsBaseMatch(m_pBase);
    case kUnitIdle:
      return true;
    case kUnitToBase:
      // GoToTarget sets the type to 0 and ProcessWork sets it when a work is done. A unit that
      // turned back from a lost target can thus be redirected on its way home, while one that
      // finished its work must get home first.
      return m_Carried.IsZero() && m_iCarriedType == 0;
    default:
      return false;
  }
}

// Wider than IsFree: a unit walking to a target or working still counts here. Outside the base
// only states 6 to 11 and 14 to 16 refuse.
bool cMan::CanTakeOrder() const {
  const int iState = GetState();
  if (iState == kUnitInBase) return m_pIsBaseMatch && m_pIsBaseMatch(m_pBase);
  return !(iState >= kUnitNoBase && iState <= kUnitCarried) &&
         !(iState >= kUnitWaitOffroad && iState <= kUnitInWaterDog);
}

float cMan::GetSpeed() const { return kPlainSpeed * GetPeopleBonusFactor(); }

float cMan::GetWorkSpeed() const { return GetPeopleBonusFactor(); }

float cMan::SetPath(const std::vector<vec2>& vPoints) {
  // The path is keyed by the length walked, so a distance left from the last path would start the
  // unit part of the way along the new one.
  m_fTravelled = 0.0f;
  return SetPathByLength(m_Path, vPoints);
}

void cMan::GoToTarget(const std::vector<vec2>& vPoints, cWorkOrder* pOrder) {
  SetPath(vPoints);
  // Stored before the state changes, because an OnStateChange override may already ask for the
  // target, as the firefighter does to choose its sound.
  m_pOrder = pOrder;
  m_iCarriedType = 0;
  SetState(kUnitToTarget);
}

// The two failures differ: without a home type or a match function the state stays as it was,
// while a search that finds no base puts the unit into kUnitNoBase.
bool cMan::GoToBase() {
  if (m_iBaseType == 0 || !m_pIsBaseMatch) {
    qel::LogWarning(kSender, "m_iBaseType or m_pIsBaseMatch are not specified");
    return false;
  }
  cGameObject* pBase = nullptr;
  std::vector<vec2> vRoute;
  if (g_pLevelServices) {
    const tBaseMatch pMatch = m_pIsBaseMatch;
    vRoute = g_pLevelServices->FindNearestUnitRoute(
        this, &pBase, m_iBaseType, true, false, [pMatch](const cGameObject& base) { return pMatch(&base); },
        -1);
  }
  if (!pBase) {
    SetState(kUnitNoBase);
    return false;
  }
  m_pBase = pBase;
  SetPath(vRoute);
  SetState(kUnitToBase);
  return true;
}

bool cMan::GoTo(cGameObject* pObject, int iLimit) {
  if (!pObject || !g_pLevelServices) return false;
  const std::vector<vec2> vRoute = g_pLevelServices->FindRouteToObject(pObject, iLimit, iLimit);
  // On failure neither the position nor the state has been touched.
  if (vRoute.empty()) return false;
  // The search is given the object but not the unit, so the unit is moved to the first point of
  // the route before it walks.
  SetPositionV(vRoute.front());
  SetPath(vRoute);
  SetState(kUnitToPlace);
  return true;
}

bool cMan::IsTargetEmpty(const cGameObject* pTarget) const {
  return !pTarget || pTarget->GetProfit().IsZero();
}

cGameObject* cMan::GetBase() const { return m_pBase; }

void cMan::Update() {
  cGameObject::Update();
  if (GetScene() && GetScene()->IsEditorMode()) return;
  // Ageing does not depend on m_bTrail, so marks already left go on fading after the trail is
  // switched off.
  for (tTrailImage& image : m_vTrail) image.m_fLife -= kFixedStep;
  std::erase_if(m_vTrail, [](const tTrailImage& image) { return image.m_fLife <= 0.0f; });
  if (m_bTrail && ++m_iTrailStep >= kTrailStepsPerMark) {
    m_iTrailStep = 0;
    AddTrailMark();
  }
  if (m_bBobbing) {
    m_fBobPhase += kFixedStep;
    // The angle and the offset use whole multiples of the phase (3 and 4), so they have the same
    // values at a full turn as at 0 and the wrap shows no jump. A full round takes about 6.3
    // seconds, one tilt a quarter of that.
    if (m_fBobPhase >= qel::kFullTurn) m_fBobPhase = 0.0f;
    SetAngle(std::cos(4.0f * m_fBobPhase) * kBobTilt);
    SetDrawOffset({std::cos(3.0f * m_fBobPhase), 2.0f * std::sin(4.0f * m_fBobPhase)});
  }
  m_Exclamation.m_Anim.Update(kFixedStep);
  m_fExclamationTimer -= kFixedStep;
  if (m_fExclamationTimer <= 0.0f)
    m_fExclamationTimer = kExclamationRearm + kExclamationRandom * DrawAppFraction();
  Process();
}

// The distance grows even on the step that passes the end, but the position does not, so the unit
// stops at the last point it reached, less than one step short. Process takes false as arrival,
// cCop::Chase as the moment to ask for a new route.
bool cMan::WalkStep(float fSpeed) {
  m_fTravelled += fSpeed * kFixedStep;
  if (m_Path.IsPastEnd(m_fTravelled)) return false;
  UpdateAnimationDirection();
  SetPositionV(m_Path.Evaluate(m_fTravelled));
  return true;
}

void cMan::Process() {
  // Tested before the step, so that a unit neither walks to nor works on an object that has been
  // taken off the scene.
  if ((GetState() == kUnitToTarget || GetState() == kUnitWorking) && HasLostTarget()) {
    AbandonOrder();
    if (m_iBaseType != 0) {
      GoToBase();
    } else {
      SetState(kUnitIdle);
    }
    return;
  }
  switch (GetState()) {
    case kUnitToTarget:
    case kUnitToBase:
    case kUnitToPlace: {
      if (WalkStep(GetSpeed())) return;
      const int iState = GetState();
      // Arrival only changes the state (2 to 3, 5 to 1, 12 to 13); the first share of work is done
      // on the next step.
      SetState(iState == kUnitToTarget ? kUnitWorking : iState == kUnitToBase ? kUnitInBase : kUnitArrived);
      return;
    }
    case kUnitWorking:
      ProcessWork();
      return;
    case kUnitIdle:
      // A unit without a home type stays idle until it gets an order; the others go home after
      // kIdleSeconds.
      if (m_iBaseType == 0) return;
      m_fIdleTimer -= kFixedStep;
      if (m_fIdleTimer < 0.0f) {
        m_fIdleTimer = 0.0f;
        GoToBase();
      }
      return;
    default:
      return;
  }
}

void cMan::DropOrder() {
  if (m_pOrder && g_pLevelServices) g_pLevelServices->RemoveWorkOrder(*m_pOrder);
  m_pOrder = nullptr;
}

void cMan::AbandonOrder() {
  if (!m_pOrder) return;
  // The target has to hear of it before DropOrder: afterwards GetTarget answers null, and the
  // message carries the order's pointer.
  if (cGameObject* pTarget = GetTarget())
    pTarget->OnMessage(kMsgOrderWithdrawn, reinterpret_cast<tMessageParam>(m_pOrder));
  DropOrder();
}

bool cMan::HasLostTarget() const {
  const cGameObject* pTarget = GetTarget();
  if (!pTarget) return false;
  if (pTarget->GetState() == kStateRemoved) return true;
  // Someone else brought the person to safety while this unit was on its way.
  return GetState() == kUnitToTarget && pTarget->IsKindOf(kTypeMan) && pTarget->GetServiceType() != GetType();
}

void cMan::ProcessWork() {
  cGameObject* pTarget = GetTarget();
  if (!pTarget) {
    SetState(kUnitIdle);
    return;
  }
  // The unit drives the target's own work timer: with a factor of 1.5, one second of game time
  // does 1.5 seconds of work.
  const float fWork = GetWorkSpeed() * kFixedStep;
  if (pTarget->UpdateTimer(fWork) == kTimerIdle) {
    // The local pTarget is used from here on, because GetTarget answers null once the order is
    // dropped.
    DropOrder();
    // Filled before GoToBase, since entering kUnitToBase chooses between the "bag" and "run"
    // animations by the load.
    m_Carried = pTarget->GetProfit();
    m_iCarriedType = pTarget->GetType();
    if (IsTargetEmpty(pTarget)) {
      SetState(kUnitIdle);
    } else {
      GoToBase();
    }
  }
  RepeatWorkSound(fWork);
}

void cMan::RepeatWorkSound(float fWorkSeconds) {
  if (!m_pWorkSound) return;
  // Counts seconds of work and not of time, so a unit working twice as fast also sounds twice as
  // often.
  m_fWorkSoundTimer -= fWorkSeconds;
  if (m_fWorkSoundTimer > 0.0f) return;
  // Each repeat after the first is quieter; the eleventh is silent.
  if (m_fWorkSoundFade > 0.0f && m_fWorkSoundFade <= 1.0f)
    m_pWorkSound->SetVolume((1.0f - m_fWorkSoundFade) * m_pWorkSound->GetVolume());
  m_pWorkSound->Play(true);
  m_fWorkSoundTimer = m_fWorkSoundPeriod;
  m_fWorkSoundFade += 0.1f;
}

// Runs in a fixed order: the work node, the clean-up of the old state, the set-up of the new one,
// then the cry of joy. The node comes first because it is read from the path, which the clean-up
// may clear.
int cMan::OnStateChange(int iOldState, int iNewState) {
  if (iOldState == kUnitWorking) m_iWorkNode = -1;
  if (iNewState == kUnitWorking && m_Path.GetCount() >= 2 && g_pLevelServices) {
    // The last but one point is used, so of five points the one with index 3. With fewer than two
    // the node stays -1 and GetRoadNodes falls back to the unit's position.
    m_iWorkNode =
        g_pLevelServices->FindNearestNode(m_Path.GetPoints()[static_cast<size_t>(m_Path.GetCount() - 2)]);
  }
  // The level's unit searches read the stored nodes: a unit stands where its state last changed.
  if (g_pLevelServices) SetRoadNodes(GetRoadNodes());
  cBaseWidget* pScene = GetScene();
  const bool bPlaying = pScene && pScene->IsPlaying();
  switch (iOldState) {
    case kUnitInBase:
      // Undoes the AddUnit of EnterBase, so that the base's count follows the units inside it.
      if (m_pBase && m_pBase->IsKindOf(kTypeBaseKind)) static_cast<cBase*>(m_pBase)->RemoveUnit();
      m_pBase = nullptr;
      break;
    case kUnitToTarget:
    case kUnitToBase:
      // GoToTarget, GoToBase and GoTo set the new path before they change the state, so clearing
      // it when another walk follows would erase the route just found.
      if (iNewState != kUnitToTarget && iNewState != kUnitToBase && iNewState != kUnitToPlace) m_Path.Clear();
      break;
    case kUnitNoBase:
      if (bPlaying && !IsKindOf(kTypeOffroad)) UnlockObjectAchievement("achieve_600");
      break;
    case kUnitWaitMedic:
      if (m_bRoadObject) {
        // Cleared first, so that the person is removed from the road objects and reported only
        // once.
        m_bRoadObject = false;
        if (g_pLevelServices) g_pLevelServices->RemoveRoadObject(this);
        if (pScene) pScene->PostGameEvent(kEventObjectFreed, reinterpret_cast<tMessageParam>(this));
      } else if (pScene) {
        pScene->PostGameEvent(kEventRecount, kTypeMan);
      }
      if (bPlaying) UnlockLevelAchievement(kMomentMedicDone);
      UnlockObjectAchievement("achieve_008");
      break;
    case kUnitInWaterBoat:
    case kUnitInWaterDog:
      m_bBobbing = false;
      break;
    case kUnitWaitBoat:
      DetachAllChildren();
      break;
    case kUnitCarried:
      if (pScene) pScene->PostGameEvent(kEventUnitLeftVehicle, 0);
      break;
    default:
      break;
  }
  switch (iNewState) {
    case kUnitInBase:
      EnterBase();
      break;
    case kUnitToTarget:
    case kUnitToPlace:
      SetAnimation("run", cFrameAnim::kLoop);
      break;
    case kUnitWorking:
      if (cGameObject* pTarget = GetTarget())
        pTarget->OnMessage(kMsgWorkStarted, reinterpret_cast<tMessageParam>(this));
      StartWork();
      break;
    case kUnitIdle:
      m_fIdleTimer = kIdleSeconds;
      PlayStateAnimation(kUnitIdle);
      break;
    case kUnitToBase:
      SetAnimation(m_Carried.IsZero() ? "run" : "bag", cFrameAnim::kLoop);
      break;
    case kUnitInWaterBoat:
    case kUnitInWaterDog:
      m_bBobbing = true;
      PlayStateAnimation(iNewState);
      break;
    case kUnitArrived:
      // Calls the base class directly, because cMan::SetAnimation would add a heading sector to
      // the name; PlayNextStateAnimation does the same.
      cGameObject::SetAnimation("happy", cFrameAnim::kLoop);
      break;
    default:
      if (!IsAchievementState(iNewState)) break;
      PlayStateAnimation(iNewState);
      if (bPlaying) UnlockLevelAchievement(kMomentInNeed);
      break;
  }
  // Being lifted into a vehicle is not yet the rescue, so kUnitCarried stays silent. The random
  // bit picks sound 0 or 1.
  if (!IsKindOf(kTypeOffroad) && iNewState != kUnitCarried && IsRescuedFrom(iOldState)) {
    const char* pFormat = m_bFemale ? "woman_joy%i" : "man_joy%i";
    PlayObjectSound(qel::Format(pFormat, DrawAppRandom15() & 1));
  }
  return 0;
}

void cMan::EnterBase() {
  if (m_pBase && m_pBase->IsKindOf(kTypeBaseKind)) static_cast<cBase*>(m_pBase)->AddUnit();
  // The profit reaches the level only on arrival: a load emptied on the way, as the firefighter's
  // is, adds nothing and shows no text.
  if (!m_Carried.IsZero()) {
    if (g_pLevelServices) g_pLevelServices->AddResources(m_Carried);
    if (m_pBase && GetScene())
      GetScene()->AddFloatingText(m_Carried.ToTextEx(false), GetScene()->GetPopupAnchor(m_pBase));
  }
  m_Carried.Clear();
  m_iCarriedType = 0;
}

int cMan::OnMessage(int iMessage, tMessageParam param) {
  // State animations play once, so each end message starts the next one and keeps the idle loop
  // going. All messages still go on to cGameObject.
  if (iMessage == kMsgAnimationEnd) PlayNextStateAnimation();
  if (iMessage == kMsgWorkFinished) OnWorkFinishedOnMe();
  return cGameObject::OnMessage(iMessage, param);
}

void cMan::PlayNextStateAnimation() {
  const auto it = m_mStateAnimations.find(GetState());
  if (it == m_mStateAnimations.end() || it->second.empty()) return;
  const std::vector<tStateAnimation>& vList = it->second;
  const tStateAnimation* pChosen = &vList.front();
  for (const tStateAnimation& entry : vList) {
    // Each entry gets a draw of its own, and the first entry is taken when none passes, so the
    // weights are not plain shares. With two entries of 0.5, the second is chosen about a quarter
    // of the time and the first in the rest.
    if (entry.m_fWeight >= DrawAppFraction()) {
      pChosen = &entry;
      break;
    }
  }
  cGameObject::SetAnimation(pChosen->m_sName, cFrameAnim::kOnce);
}

void cMan::OnWorkFinishedOnMe() {
  const std::string& sTag = GetTag();
  // The tag decides how the person leaves: these four go into a vehicle, the group below walks
  // home, and with another tag the state stays.
  if (sTag == "heli" || sTag == "boat" || sTag == "roof" || sTag == "offroad") {
    SetState(kUnitCarried);
  } else if (sTag == "sick" || sTag == "rescuedogwater" || sTag == "rescuedog") {
    GoToBase();
  }
}

int cMan::HitTest(vec2 point) const { return IsWaitingForHelp(GetState()) ? cGameObject::HitTest(point) : 0; }

int cMan::GetServiceType() const {
  switch (GetState()) {
    case kUnitWaitMedic:
      return kTypeMedic;
    case kUnitWaitHeli:
      return kTypeHelicopter;
    case kUnitInWaterBoat:
    case kUnitWaitBoat:
      return kTypeBoat;
    case kUnitWaitOffroad:
      return kTypeOffroad;
    case kUnitBuried:
    case kUnitInWaterDog:
      return kTypeRescueDog;
    default:
      return 0;
  }
}

cResources cMan::GetPrice() const {
  cResources price;
  // GetServiceType, GetPrice and GetHint group the waiting states in the same way, so a new
  // waiting state needs a case in all three.
  switch (GetState()) {
    case kUnitWaitMedic:
      price.Set(kResourceMoney, kHelpPrice);
      break;
    case kUnitWaitHeli:
    case kUnitInWaterBoat:
    case kUnitWaitBoat:
    case kUnitWaitOffroad:
      price.Set(kResourceGas, kHelpPrice);
      break;
    case kUnitBuried:
    case kUnitInWaterDog:
      price.Set(kResourceBone, kRescueDogPrice);
      break;
    default:
      break;
  }
  return price;
}

std::string cMan::GetHint() const {
  std::string sKey;
  switch (GetState()) {
    case kUnitWaitMedic:
      sKey = "ManForCure";
      break;
    case kUnitWaitHeli:
      sKey = "ManForHelicopter";
      break;
    case kUnitInWaterBoat:
    case kUnitWaitBoat:
      sKey = "ManForBoat";
      break;
    case kUnitWaitOffroad:
      sKey = "ManForOffroad";
      break;
    case kUnitBuried:
    case kUnitInWaterDog:
      sKey = "ManForRescueDog";
      break;
    default:
      sKey = GetKind();
      break;
  }
  return PriceHint(sKey, GetPrice());
}

rect cMan::GetGroundRect() const {
  const vec2 position = GetPosition();
  // Centred on the position: a unit at (100, 100) covers x from 76 to 124 and y from 84 to 116.
  return {position.x - kGroundSize.x * 0.5f, position.y - kGroundSize.y * 0.5f, kGroundSize.x, kGroundSize.y};
}

std::vector<int> cMan::GetRoadNodes() const {
  // A working unit counts as standing at the node where its path approached the target, even if
  // another node is nearer. Without a level the answer below is node 0.
  if (GetState() == kUnitWorking && m_iWorkNode >= 0) return {m_iWorkNode};
  return {g_pLevelServices ? g_pLevelServices->FindNearestNode(GetPosition()) : 0};
}
