/*
 * Runs a delivery on two independent tracks. The worker's service timer calls UpdateTimer, which
 * claims a free plane and then waits until that plane is away again. Meanwhile the plane reports
 * its arrival through OnMessage, which starts the package, and Update steps the fall and sends out
 * the item icons on landing. The worker's wait therefore ends with the plane's flight, not with
 * the package.
 */
#include "game/objects/transport/DeliverPlacePlane.h"

#include "engine/gui/Locale.h"
#include "engine/platform/api/FixedStep.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/objects/items/Item.h"
#include "game/objects/transport/Plane.h"
#include "game/objects/transport/TransportLinks.h"
#include "game/scene/BaseWidget.h"

namespace {
constexpr const char* kLife = "life";
}  // namespace

cPlane* FindFreePlane(const cBaseWidget* pScene) {
  if (!pScene) return nullptr;
  for (cObject* pObject : pScene->FindObjectsByType(kTypePlane, -1)) {
    if (pObject->GetState() == cPlane::kPlaneAway) return static_cast<cPlane*>(pObject);
  }
  return nullptr;
}

cDeliverPlacePlane::cDeliverPlacePlane(cBaseWidget* pScene) : cBuild(pScene) {}

void cDeliverPlacePlane::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  AddSprite(kLife, "delivery_place0");
  SetAnimation(kLife, cFrameAnim::kLoop);
  m_Highlight.Set("delivery_place_hl", cFrameAnim::kLoop, false);
  m_Package.SetUp(this);
  SetPriceOf(kResourceMoney, kPrice);
  SetLevel(0);
}

int cDeliverPlacePlane::CanSendUnit() {
  const int iResult = cGameObject::CanSendUnit();
  // The plane is looked for only after the base check passes, so any other refusal keeps its own
  // code.
  if (iResult == kSendOk && !FindFreePlane(GetScene())) return kSendNoPlane;
  return iResult;
}

int cDeliverPlacePlane::UpdateTimer(float) {
  // While no plane is away the pointer stays null and the next call searches again. FlyOver takes
  // the found plane out of the away state; without that the test below would end the service on
  // the next call.
  if (!m_pPlane) {
    m_pPlane = FindFreePlane(GetScene());
    if (m_pPlane) m_pPlane->FlyOver(this);
    return kTimerStarted;
  }
  if (m_pPlane->GetState() == cPlane::kPlaneAway) {
    m_pPlane = nullptr;
    ClearServiceCounts();
    return kTimerIdle;
  }
  return kTimerRunning;
}

int cDeliverPlacePlane::OnMessage(int iMessage, tMessageParam param) {
  if (iMessage == kMsgPlaneArrived && param) m_Package.Start(*reinterpret_cast<const cPlane*>(param));
  return cGameObject::OnMessage(iMessage, param);
}

void cDeliverPlacePlane::Update() {
  cBuild::Update();
  m_Highlight.m_Anim.Update(kFixedStep);
  // Fall returns true only on the landing step, so this block runs once per package.
  if (m_Package.Fall()) {
    UnlockLevelAchievement(kMomentPackageLanded);
    UnlockObjectAchievement("achieve_031");
    BringItemsBack();
  }
  if (m_pIcons) {
    m_pIcons->Update(kFixedStep);
    // A landing with no absent item creates an empty set, which is released here within the same
    // step.
    if (m_pIcons->GetCount() == 0) m_pIcons.reset();
  }
}

void cDeliverPlacePlane::BringItemsBack() {
  m_pIcons = std::make_unique<cFlyingIcons>();
  SetRespawnArrival(*m_pIcons);
  for (cItem* pItem : GetItems()) {
    if (IsItemAbsent(pItem)) m_pIcons->Add(pItem, GetPosition(), pItem->GetPosition(), kIconFlight, 0.0f);
  }
}

void cDeliverPlacePlane::Draw() {
  cBuild::Draw();
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (pBatch && m_Highlight.HasTexture()) DrawSpriteFrame(m_Highlight, pBatch, GetPosition(), 0xFFFFFFFF);
  m_Package.Draw();
  if (m_pIcons && pBatch) m_pIcons->Draw(pBatch);
}

std::string cDeliverPlacePlane::GetHint() const {
  cResources profit;
  // The sum covers all linked items, also those that are present and would not come back now.
  for (const cItem* pItem : GetItems()) profit += pItem->GetProfit();
  return PriceHint("CallDelivery", GetPriceVector()) + "\n" + qel::GetLocaleString("Profit") + ": " +
         profit.ToTextEx(true);
}
