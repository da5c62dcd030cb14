/*
 * Lets a worker close the tap once and then keeps it closed. The work arrives through UpdateTimer,
 * which turns the wheel while the base class's timer runs and calls Close when it reports idle.
 * Close changes the state, tells the scene and then checks the achievements. The closed state in
 * turn silences the hint and refuses further units.
 */
#include "game/objects/places/Tap.h"

#include "engine/gui/Locale.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/ObjectMessages.h"
#include "game/scene/SceneLayers.h"

namespace {
constexpr vec2 kGroundSize{48.0f, 36.0f};
constexpr vec2 kBarOffset{0.0f, -16.0f};

// The answer would also be true for a scene without taps, but the caller is itself a tap.
bool IsEveryTapClosed(const cBaseWidget& scene) {
  for (const cObject* pTap : scene.FindObjectsByType(kTypeTap, -1))
    if (pTap->GetState() != kTapClosed) return false;
  return true;
}
}  // namespace

cTap::cTap(cBaseWidget* pScene) : cGameObject(pScene) {
  SetLayer(kUnitLayer);
  SetState(kTapOpen);
}

int cTap::GetType() const { return kTypeTap; }

bool cTap::IsKindOf(int iType) const { return iType == kTypeTap || cGameObject::IsKindOf(iType); }

void cTap::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  m_Price.Clear();
  m_Price.Set(kResourceFood, kFoodPrice);
  SetWorkTime(kWorkTime);
  SetProgressBarOffset(kBarOffset);
  AddSprite("base", "tap");
  SetAnimation("base", cFrameAnim::kLoop);
}

// Left empty so that the base class does not advance the wheel's animation; UpdateTimer steps the
// frames instead.
void cTap::Update() {}

cResources cTap::GetPrice() const { return m_Price; }

std::string cTap::GetHint() const {
  if (IsWorking() || GetState() == kTapClosed) return {};
  std::string sHint = qel::GetLocaleString("tap");
  sHint.append("\n").append(PriceLine(m_Price));
  return sHint;
}

int cTap::CanSendUnit() { return GetState() == kTapClosed ? kSendNothingToDo : cGameObject::CanSendUnit(); }

int cTap::GetServiceType() const { return kTypeWorker; }

rect cTap::GetGroundRect() const {
  // The rectangle is centred on the position: a tap at (100, 100) covers 48 by 36 from the corner
  // (76, 82).
  const vec2 corner = GetPosition() - kGroundSize * 0.5f;
  return {corner.x, corner.y, kGroundSize.x, kGroundSize.y};
}

int cTap::UpdateTimer(float fSeconds) {
  const int iAnswer = cGameObject::UpdateTimer(fSeconds);
  if (iAnswer == kTimerRunning) StepFrameAnim(fSeconds);
  // The state test makes sure that closing, with its sound, event and achievements, happens once
  // per tap.
  if (iAnswer == kTimerIdle && GetState() == kTapOpen) Close();
  return iAnswer;
}

void cTap::Close() {
  // The state must change first, since IsEveryTapClosed below looks at this tap as well.
  SetState(kTapClosed);
  PlayObjectSound("gas_stop");
  cBaseWidget* pScene = GetScene();
  if (pScene) pScene->PostGameEvent(kEventTapClosed, GetId());
  UnlockObjectAchievement("achieve_006");
  UnlockLevelAchievement(kMomentTapClosed);
  if (pScene && IsEveryTapClosed(*pScene)) UnlockLevelAchievement(kMomentAllTapsClosed);
}
