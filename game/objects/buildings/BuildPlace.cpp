/*
 * Runs an empty plot through its states: free, burning, or taken by a building. The started,
 * building and burning flags steer drawing, clicks and the ability to catch fire, while burning
 * also switches the price, the hint and the unit that serves the plot. SetKind has to run before a
 * fire is lit, since it creates the effects that SetOnFire restarts. A finished work order puts
 * the fire out, and the shade then recovers step by step in Update.
 */
#include "game/objects/buildings/BuildPlace.h"

#include "engine/gui/Locale.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/objects/buildings/ItemLinks.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/items/Item.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"

cBuildPlace::cBuildPlace(cBaseWidget* pScene) : cGameObject(pScene) {}

int cBuildPlace::GetType() const { return kTypeBuildPlace; }

bool cBuildPlace::IsKindOf(int iType) const { return iType == kTypeBuildPlace || cGameObject::IsKindOf(iType); }

void cBuildPlace::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  CreateFires(m_aFires, *this);
  SetWorkTime(kFireWorkTime);
  AddSprite("life", "build_place");
  SetAnimation("life", cFrameAnim::kLoop);
}

void cBuildPlace::AddItem(cItem* pItem) { m_vItems.push_back(pItem); }

void cBuildPlace::SetItemsKind(const std::string& sProduct) {
  for (cItem* pItem : m_vItems) {
    const std::string& sKind = pItem->GetKind();
    if (pItem->IsPresent() && sKind != sProduct) continue;
    // A trailing 2 in the old kind marks a big item and is carried over, so with the product
    // "burger" such an item becomes "burger2".
    pItem->SetKind(sKind.ends_with('2') ? sProduct + "2" : sProduct);
  }
}

bool cBuildPlace::IsSelected() const { return g_pLevelServices && g_pLevelServices->GetSelectedObject() == this; }

bool cBuildPlace::CanCatchFire() const { return !m_bStarted && !m_bBurning && !IsWorking() && !IsSelected(); }

bool cBuildPlace::IsBurning() const { return m_bBurning; }

void cBuildPlace::SetOnFire() {
  // An open build window would let the player order a building on a plot that is now on fire.
  if (IsSelected() && g_pLevelServices) g_pLevelServices->HideBuildWindow();
  m_bBurning = true;
  StartFires(m_aFires, *this);
  PlayObjectSound("fire_start");
  if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kRecountFires);
  MarkRouteCheck();
}

void cBuildPlace::Update() {
  cGameObject::Update();
  UpdateFires(m_aFires);
  StepShade(m_fShade, m_bBurning);
}

void cBuildPlace::Draw() {
  // A started plot draws neither its sprite nor its fires, leaving the spot to the building.
  if (m_bStarted) return;
  cGameObject::Draw();
  DrawFires(m_aFires, *this);
}

int cBuildPlace::OnMessage(int iMessage, tMessageParam param) {
  // Only a burning plot reacts here; the flag and flames are cleared before the base class handles
  // the message.
  if (iMessage == kMsgWorkFinished && m_bBurning) {
    m_bBurning = false;
    StopFires(m_aFires);
    if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kRecountFires);
  }
  return cGameObject::OnMessage(iMessage, param);
}

uint32_t cBuildPlace::GetColor() const { return ShadeColour(cGameObject::GetColor(), m_fShade); }

int cBuildPlace::HitTest(vec2 point) const {
  if (m_bStarted || m_bHasBuilding) return 0;
  // Whether a burning plot takes clicks depends on the level's rules. Where it does, the base
  // class test decides instead of the plain frame test below.
  if (m_bBurning) return CurrentLevelRules().Has(kRuleBurningTakesNoClick) ? 0 : cGameObject::HitTest(point);
  if (IsSelected()) return 0;
  return GetFrameRect().Contains(point) ? 1 : 0;
}

int cBuildPlace::CanSendUnit() {
  // One firefighter is enough: a queued order or work under way turns further ones away.
  if (m_bBurning && (GetQueuedOrders() > 0 || GetRemainingWork() > 0.0f)) return kSendPlacesTaken;
  return cGameObject::CanSendUnit();
}

cResources cBuildPlace::GetPrice() const { return m_bBurning ? RescuePrice() : cGameObject::GetPrice(); }

std::string cBuildPlace::GetHint() const {
  if (GetRemainingWork() > 0.0f) return {};
  return m_bBurning ? PriceHint("fire", GetPrice()) : qel::GetLocaleString("build_place");
}

int cBuildPlace::GetServiceType() const { return m_bBurning ? kTypeFirefighter : kTypeWorker; }

void cBuildPlace::DrawDebug() {
  cGameObject::DrawDebug();
  DrawItemLines(*this, m_vItems);
}

vec2 cBuildPlace::FindNearest(vec2 point) const {
  vec2 marker;
  // This relies on SetApproachingType having been called for the unit being routed; a stale type
  // would pick the wrong kind of point.
  if (m_iApproachingType == kTypeFirefighter && FindNearestRedMarker(*this, point, marker)) return marker;
  return cGameObject::FindNearest(point);
}
