/*
 * Tracks the work the player orders on a scene object. Messages move units from queued to working,
 * CanSendUnit weighs these counts, darkness, reach and price before an order, and UpdateTimer
 * counts the work down until EndWork frees the object. Update drops the not-yet-ordered flag once
 * an order is queued and refreshes an open hint popup, which is closed on hover leave, empty text
 * or destruction.
 */
#include "game/scene/GameObject.h"

#include <algorithm>

#include "engine/util/Format.h"
#include "game/scene/LevelServices.h"
#include "game/scene/BaseWidget.h"

namespace {
constexpr float kGroundAspect = 2.5f;  // frame width per footprint height
constexpr float kGroundGrowth = 0.3f;  // footprint margin on every side, per frame width
}  // namespace

cGameObject::cGameObject(cBaseWidget* pScene) : cObject(pScene) {
  m_vRoadNodes.reserve(kRoadNodeRoom);
  SetLayer(kGameObjectLayer);
}

cGameObject::~cGameObject() { CloseHint(); }

void cGameObject::Update() {
  if (m_iQueuedOrders > 0) m_bNotYetOrdered = false;
  cObject::Update();
  if (m_iHintPopup != kNoPopup && ++m_iPopupRefresh >= kHintRefreshSteps) RefreshHint();
}

void cGameObject::RefreshHint() {
  // An open hint follows the object's state every half second of play.
  m_iPopupRefresh = 0;
  const std::string sHint = GetHint();
  if (sHint.empty()) {
    CloseHint();
  } else if (GetScene()) {
    GetScene()->SetPopupText(m_iHintPopup, sHint);
  }
}

// A counter that starts above 0 brings the first refresh forward: from 10, the fifth Update
// reaches 15 and reads the hint again.
void cGameObject::SetHintPopup(tPopupHandle handle, int iRefreshCounter) {
  m_iHintPopup = handle;
  m_iPopupRefresh = iRefreshCounter;
}

void cGameObject::CloseHint() {
  if (m_iHintPopup != kNoPopup && GetScene()) GetScene()->ClosePopup(m_iHintPopup);
  // The handle is forgotten even without a scene, so a second call, such as the destructor's after
  // a hover leave, does nothing.
  m_iHintPopup = kNoPopup;
}

int cGameObject::OnMessage(int iMessage, tMessageParam param) {
  switch (iMessage) {
    case kMsgStateChange: {
      const auto* pChange = reinterpret_cast<const tStateChange*>(param);
      return pChange ? OnStateChange(pChange->m_iOldState, pChange->m_iNewState) : 0;
    }
    case kMsgHoverLeave:
      CloseHint();
      return 0;
    case kMsgHoverPart:
      if (g_pLevelServices) g_pLevelServices->ShowObjectText(std::string(), this);
      return 0;
    // The counters never go below 0: a withdrawal or start without its order is ignored.
    case kMsgOrderQueued:
      ++m_iQueuedOrders;
      return 0;
    case kMsgOrderWithdrawn:
      m_iQueuedOrders = std::max(m_iQueuedOrders - 1, 0);
      return 0;
    // The unit moves from one counter to the other, so 2 queued and 0 working become 1 and 1 and
    // the places taken stay the same. Without a queued order the working count still rises.
    case kMsgWorkStarted:
      ++m_iWorkingUnits;
      m_iQueuedOrders = std::max(m_iQueuedOrders - 1, 0);
      return 0;
    default:
      return cObject::OnMessage(iMessage, param);
  }
}

int cGameObject::GetType() const { return kGameObjectTypeId; }

bool cGameObject::IsKindOf(int iType) const { return iType == kGameObjectTypeId || cObject::IsKindOf(iType); }

int cGameObject::HitTest(vec2 point) const { return IsOverSprite(point) ? 1 : 0; }

bool cGameObject::ReturnTrue() const { return m_bNotYetOrdered; }

int cGameObject::OnStateChange(int, int) { return 0; }

void cGameObject::OnEarthquake(float) {}

int cGameObject::CanSendUnit() {
  // Also when more orders are queued than places exist (a script may queue its own).
  if (m_iServicePlaces - m_iQueuedOrders - m_iWorkingUnits <= 0) return kSendPlacesTaken;
  if (!g_pLevelServices) return kSendNothingToDo;  // no level: nobody to send
  if (g_pLevelServices->HasDarkness() && g_pLevelServices->IsDark() && !g_pLevelServices->IsUnderLight(this))
    return kSendNotUnderLight;
  // The reach answer is kept until MarkRouteCheck, so repeated calls do not ask the level again. A
  // return above this point leaves the check pending.
  if (m_bRouteCheckPending) {
    m_iRouteResult = g_pLevelServices->CanSendUnitTo(this);
    m_bRouteCheckPending = false;
  }
  if (m_iRouteResult == kReachNone) return kSendPathBlocked;
  if (m_iRouteResult == kReachNoUnit) return kSendNoUnit;
  // Work already under way needs no price check, so a further unit may join whatever the stock
  // holds.
  if (m_bWorking) return kSendOk;
  const cResources price = GetPrice();
  if (price.IsZero()) return kSendOk;
  return g_pLevelServices->HasResources(price) ? kSendOk : kSendShortOfResources;
}

cResources cGameObject::GetPrice() const { return cResources(); }
cResources cGameObject::GetProfit() const { return cResources(); }
std::string cGameObject::GetHint() const { return std::string(); }
int cGameObject::GetServiceType() const { return 0; }
std::string cGameObject::GetSecondHint() const { return std::string(); }

// With a work time of 1 s and steps of 0.4 s, the first call only starts the countdown, the next
// two leave 0.6 and 0.2, and the fourth finishes. The work time is kept, so a further call starts
// a new run.
int cGameObject::UpdateTimer(float fSeconds) {
  if (m_fRemainingWork > 0.0f) {
    m_fRemainingWork -= fSeconds;
    if (m_fRemainingWork > 0.0f) return kTimerRunning;
    // The state is cleared before the message, so a handler of kMsgWorkFinished already finds the
    // object idle.
    EndWork();
    OnMessage(kMsgWorkFinished, 0);
    return kTimerIdle;
  }
  if (m_fWorkTime > 0.0f) {
    m_bWorking = true;
    m_fRemainingWork = m_fWorkTime;
    return kTimerStarted;
  }
  return kTimerIdle;
}

void cGameObject::EndWork() {
  m_fRemainingWork = 0.0f;
  m_iWorkingUnits = 0;
  m_bWorking = false;
}

float cGameObject::GetWorkProgress() const {
  // An object with a work time but no running work reads 1, since nothing remains.
  return m_fWorkTime > 0.0f ? 1.0f - m_fRemainingWork / m_fWorkTime : 0.0f;
}

void cGameObject::SetWorkTime(float fSeconds) { m_fWorkTime = fSeconds; }

rect cGameObject::GetRect() const { return GetFrameRect(); }

float cGameObject::GetRadius() const { return GetChildren().empty() ? GetFrameRect().w * 0.5f : 0.0f; }

rect cGameObject::GetGroundRect() const {
  const vec2 position = GetDrawPosition();
  const float w = GetFrameRect().w;
  const float h = w / kGroundAspect;
  // A frame 100 wide gives a footprint of 100 by 40 and a margin of 30, so the result is 160 by
  // 100.
  const float fMargin = kGroundGrowth * w;
  return {position.x - w * 0.5f - fMargin, position.y - h * 0.5f - fMargin, w + 2.0f * fMargin,
          h + 2.0f * fMargin};
}

std::vector<int> cGameObject::GetRoadNodes() const { return m_vRoadNodes; }

int cGameObject::GetChildCount() const { return static_cast<int>(GetChildren().size()); }

cObject* cGameObject::GetChild(int iIndex) const {
  const auto& vChildren = GetChildren();
  if (iIndex < 0 || iIndex >= static_cast<int>(vChildren.size())) return nullptr;
  return vChildren[static_cast<size_t>(iIndex)];
}

vec2 cGameObject::FindNearest(vec2 point) const {
  const cObject* pNearest = nullptr;
  float fNearest = 0.0f;
  for (const cObject* pChild : GetChildren()) {
    const float fDistance = (pChild->GetDrawPosition() - point).LengthSquared();
    // Squared distances order the same as real ones, and the strict comparison keeps the first
    // child on a tie.
    if (!pNearest || fDistance < fNearest) {
      pNearest = pChild;
      fNearest = fDistance;
    }
  }
  return pNearest ? pNearest->GetDrawPosition() : GetDrawPosition();
}

bool cGameObject::ReturnFalse() const { return false; }

void cGameObject::AddSpriteSeries(const std::string& sKeyPrefix, const std::string& sAreaPrefix, int iCount) {
  for (int i = 0; i < iCount; ++i)
    AddSprite(qel::Format("%s%i", sKeyPrefix, i), qel::Format("%s%i", sAreaPrefix, i));
}
