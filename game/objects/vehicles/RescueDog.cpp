/*
 * Adapts the vehicle's job cycle to a dog that also swims, searches and fights. Process checks the
 * water area, places the smoke and the passenger, then lets WorkOnTarget run the job. A rescue
 * from the water needs a second trip: OnWorkFinished takes the person as passenger, SwimToShore
 * sets out for the shore, and OnStateChange lets the person off when kUnitToTarget ends. The
 * passenger must be set before that swim, since it is what tells this arrival from an ordinary
 * one.
 */
#include "game/objects/vehicles/RescueDog.h"

#include "engine/render/SpriteBatch.h"
#include "engine/util/ColourByte.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/buildings/Goaf.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/scene/ObjectMessages.h"

namespace {
constexpr int kWorkCoeff = 8;         // the shop's coefficient of the dog's work
constexpr float kQuickPickUp = 1.0f;  // a person in the water with more work time is taken at once
constexpr int kDirections = 8;
constexpr const char* kWaterTag = "rescuedogwater";
constexpr const char* kBark = "dog_happily_barking";

bool IsSnake(const cGameObject* pTarget) { return pTarget && pTarget->GetType() == kTypeSnake; }
}  // namespace

cRescueDog::cRescueDog(cBaseWidget* pScene) : cVehicle(pScene, kTypeRescueDog, kTypeKennel, kDirections) {
  SetWorkTime(kWorkTime);
}

void cRescueDog::SetKind(const std::string& sKind) {
  cMan::SetKind(sKind);
  m_Icon.Set("no_people_ico", cFrameAnim::kLoop, false);
  AddSpriteSeries("run", "rescuedog_run", kDirections);
  AddSpriteSeries("swim", "rescuedog_swim", kDirections);
  AddSpriteSeries("lay", "rescuedog_lay", kDirections);
  AddSprite("sit", "rescuedog_sit");
  for (const char* pWait : {"rescuedog_wait0", "rescuedog_wait1", "rescuedog_wait2"})
    AddStateAnimation(kUnitIdle, pWait, 0.33f);
  AddStateAnimation(kUnitNoBase, "rescuedog_wait0", 1.0f);
  AddStateAnimation(kUnitInBase, "rescuedog_wait0", 1.0f);
  SetAnimationKey("rescuedog_wait0");
  tWorkEntry fight{kTypeSnake, "", "rescuedog_lay", cFrameAnim::kLoop, kBark, 0.0f, 0.0f};
  fight.m_bAnyKind = true;
  AddWorkAnimation(fight);
  CreateSmoke("offroad_smoke", "");
}

float cRescueDog::GetSpeed() const { return m_bSwimming ? kSwimSpeed : kRunSpeed; }

float cRescueDog::GetWorkSpeed() const { return GetBonusCoeff(kWorkCoeff); }

void cRescueDog::SetTrail(bool) {}

// Searches on each step until the water area is found, and from the next step on compares the
// dog's place with it.
void cRescueDog::UpdateWater() {
  if (!m_pWater && !m_bSwimming) {
    // The level's first crowd object is the water area when it has the water group.
    const tObjectList vCrowds = GetScene() ? GetScene()->FindObjectsByType(kTypeCrowd, -1) : tObjectList{};
    if (!vCrowds.empty() && vCrowds.front()->GetGroup() == kWaterGroup)
      m_pWater = static_cast<cCrowd*>(vCrowds.front());
    return;
  }
  if (!m_pWater) return;
  const bool bInside = m_pWater->IsInArea(GetDrawPosition());
  // Goes on only when the edge is crossed, so the animation is not set again on each step.
  if (bInside == m_bSwimming) return;
  m_bSwimming = bInside;
  SetAnimation(bInside ? "swim" : "run", cFrameAnim::kLoop);
  SetBobbing(bInside);
}

void cRescueDog::Process() {
  UpdateWater();
  cGameObject* pTarget = GetTarget();
  const bool bAtSnake = GetState() == kUnitWorking && IsSnake(pTarget);
  // During a fight the cloud hangs over the snake, not over the dog.
  StepSmoke(bAtSnake ? pTarget->GetDrawPosition() : GetDrawPosition());
  m_Icon.m_Anim.Update(kFixedStep);
  m_fIconTimer = std::max(m_fIconTimer - kFixedStep, 0.0f);
  if (cMan* pPassenger = GetPassenger()) pPassenger->SetPositionV(cObject::GetPosition());
  // Done before WorkOnTarget, so the shortened time already counts in this step. A work time of
  // 1.0 or less is left as it is.
  if (pTarget && GetState() == kUnitWorking && GetOrder() && pTarget->GetWorkTime() > kQuickPickUp &&
      pTarget->GetTag() == kWaterTag)
    pTarget->SetWorkTime(0.0f);
  WorkOnTarget();
}

// At a snake the cloud is switched on and the dog stays in view. At other targets the dog is
// hidden, and Draw then leaves out its smoke and icon too.
void cRescueDog::OnWorkStarted(cGameObject& target) {
  PauseSmoke();
  if (IsSnake(&target)) {
    EnableSmoke(true);
  } else {
    m_bVisible = false;
  }
}

// The base version is not called, so the dog takes no load and is not sent home from here.
// WorkOnTarget has already dropped the order by now.
void cRescueDog::OnWorkFinished(cGameObject& target) {
  EnableSmoke(false);
  if (target.IsKindOf(kTypeMan) && target.GetTag() == kWaterTag) {
    auto& person = static_cast<cMan&>(target);
    SetPassenger(&person);
    person.SetState(kUnitInWaterDog);
    SwimToShore();
  }
  if (target.IsKindOf(kTypeGoaf)) {
    if (static_cast<const cGoaf&>(target).IsEmpty()) {
      m_fIconTimer = kNobodyIcon;
    } else {
      PlayObjectSound(kBark);
    }
    SetState(kUnitIdle);
  }
  m_bVisible = true;
  if (IsSnake(&target)) UnlockObjectAchievement("achieve_650");
}

bool cRescueDog::SwimToShore() {
  if (!GetScene() || !g_pLevelServices) return false;
  bool bRoute = false;
  for (cObject* pPoint : GetScene()->FindObjectsByName(kWaterTag, -1)) {
    if (pPoint->GetType() != kTypeNode) continue;
    std::vector<vec2> vRoute =
        g_pLevelServices->FindRouteToPoint(this, pPoint->GetDrawPosition(), false, false);
    if (vRoute.empty()) continue;
    // No target is passed, because the person is already aboard as the passenger.
    GoToTarget(vRoute, nullptr);
    SetAnimation("swim", cFrameAnim::kLoop);
    bRoute = true;
  }
  return bRoute;
}

int cRescueDog::OnStateChange(int iOldState, int iNewState) {
  const cWorkOrder* pOrder = GetOrder();
  // Refreshed from the order on each state change, so it becomes null once the order is gone.
  m_pCurrentTarget = pOrder ? pOrder->m_pTarget : nullptr;
  if (iNewState == kUnitToTarget) PlayObjectSound("dog_digs");
  if (iOldState == kUnitToTarget && iNewState != kUnitToTarget && GetPassenger()) {
    // The swim has reached the shore: the person walks home and the dog goes idle on its next step.
    cMan* pPassenger = GetPassenger();
    SetPassenger(nullptr);
    // Without the tag the person no longer counts as someone in the water for Process,
    // OnWorkFinished and Draw.
    pPassenger->SetTag("");
    pPassenger->GoToBase();
    PlayObjectSound(kBark);
    if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kTypeMan);
    return 0;
  }
  const int iAnswer = cVehicle::OnStateChange(iOldState, iNewState);
  // Set after the base handler, so that the choice between swimming and running is made last.
  if (iNewState == kUnitToBase) SetAnimation(m_bSwimming ? "swim" : "run", cFrameAnim::kLoop);
  return iAnswer;
}

void cRescueDog::DrawCarried(cGameObject& person) { person.Draw(); }

void cRescueDog::Draw() {
  const int iState = GetState();
  // Home in its kennel or aboard the helicopter it is hidden.
  if (iState == kUnitInBase || iState == kUnitCarried || !m_bVisible) return;
  DrawShadow();
  if (iState != kUnitArrived) {
    DrawPass2();
    DrawSmoke();
    // Someone in the water is drawn with the dog first as the order's target and, once picked up,
    // as its passenger.
    if (m_pCurrentTarget && m_pCurrentTarget->GetTag() == kWaterTag &&
        m_pCurrentTarget->GetState() != kStateRemoved) {
      DrawCarried(*m_pCurrentTarget);
    } else if (cMan* pPassenger = GetPassenger()) {
      DrawCarried(*pPassenger);
    }
  }
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch || !m_Icon.HasTexture()) return;
  const vec2 point = GetDrawPosition() + vec2{0.0f, GetFrameRect(0).h};
  // A timer set to 3 s stays at 0.1 or more for about 2.9 s; after that the icon is drawn with
  // kWhiteRgb instead.
  DrawSpriteFrame(m_Icon, pBatch, point, m_fIconTimer >= kIconShown ? qel::kOpaqueWhite : qel::kWhiteRgb);
}
