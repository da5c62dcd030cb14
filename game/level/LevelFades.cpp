// Named objects switched on or off group after group, buildings raised on build places, and
// buildings torn down to a build place with the last level's price given back.
#include <algorithm>

#include "engine/sound/Sound.h"
#include "game/objects/units/Man.h"
#include "game/level/MagicWidget.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/items/Item.h"
#include "game/scene/GameObject.h"

namespace {
constexpr int kShownState = 0;
constexpr int kHiddenState = 1;
}  // namespace

void cMagicWidget::ActivateObjects(const std::string& sName) {
  for (cObject* pObject : FindObjectsByName(sName, -1)) pObject->SetState(kHiddenState);
}

void cMagicWidget::FadeObjects(const std::string& sName, float fSeconds, bool bShow) {
  auto it = std::find_if(m_vFades.begin(), m_vFades.end(), [&](const tFade& fade) { return fade.m_sName == sName; });
  if (it == m_vFades.end()) {
    it = m_vFades.insert(m_vFades.end(), tFade{sName, 0, {}, bShow});
    if (!bShow) qel::PlaySoundOnce("volcano_smoke_stop");
  }
  it->m_bShow = bShow;
  it->m_iStage = 0;
  it->m_Timer.Reset(0.0f);
  it->m_Timer.SetTarget(fSeconds);
}

void cMagicWidget::UpdateFades() {
  for (auto it = m_vFades.begin(); it != m_vFades.end();) {
    tFade& fade = *it;
    // A timer without a duration is at its end at once.
    if (fade.m_Timer.Step(kFixedStep) == tween::kRunning) {
      ++it;
      continue;
    }
    bool bAny = false;
    for (cObject* pObject : FindObjectsByName(fade.m_sName, -1)) {
      if (pObject->GetGroup() != fade.m_iStage) continue;
      bAny = true;
      pObject->SetState(fade.m_bShow ? kShownState : kHiddenState);
    }
    if (!bAny) {
      it = m_vFades.erase(it);
      continue;
    }
    if (fade.m_bShow) qel::PlaySoundOnce("volcano_smoke_start");
    ++fade.m_iStage;
    const float fSeconds = fade.m_Timer.GetTarget();
    fade.m_Timer.Reset(0.0f);
    fade.m_Timer.SetTarget(fSeconds);
    ++it;
  }
}

cBuild* cMagicWidget::BuildOnPlace(cBuildPlace* pPlace, const std::string& sKind) {
  if (!pPlace) return nullptr;
  cObject* pNew = CreateObject(kTypeBuild, 0);
  if (!pNew) return nullptr;
  auto* pBuilding = static_cast<cBuild*>(pNew);
  MoveToLayer(pBuilding, pPlace->GetLayer());
  pBuilding->SetKind(sKind);
  pBuilding->SetName(pPlace->GetName());
  pPlace->SetName("");
  const vec2 position = pPlace->GetPosition();
  pBuilding->SetPosition(position.x, position.y);
  AttachToRoad(pBuilding);
  pBuilding->MarkRouteCheck();
  for (cItem* pItem : pPlace->GetItems()) pBuilding->AddItem(pItem);
  pBuilding->SetBuildPlace(pPlace);
  pPlace->SetBuilding(pBuilding);
  pBuilding->Pause();
  pPlace->SetHasBuilding(true);
  return pBuilding;
}

cBuildPlace* cMagicWidget::DestroyBuild(cBuild* pBuilding) {
  if (!pBuilding) return nullptr;
  cBuildPlace* pPlace = pBuilding->GetBuildPlace();
  if (pPlace) {
    pPlace->SetBuilding(nullptr);
  } else if (cObject* pNew = CreateObject(kTypeBuildPlace, 0)) {
    // A building the level brought stands on no place: a new one takes its spot and its items.
    pPlace = static_cast<cBuildPlace*>(pNew);
    pPlace->SetKind("");
    const vec2 position = pBuilding->GetPosition();
    pPlace->SetPosition(position.x, position.y);
    AttachToRoad(pPlace);
    pPlace->MarkRouteCheck();
    for (cItem* pItem : pBuilding->GetItems()) pPlace->AddItem(pItem);
  }
  if (pPlace) {
    pPlace->SetName(pBuilding->GetName());
    pPlace->SetHasBuilding(false);
  }
  // The level taken away is paid back: its price is that of the level below it.
  pBuilding->SetLevel(pBuilding->GetLevel() - 1);
  pBuilding->ResetPrices();
  const cResources refund = pBuilding->GetPrice();
  AddResources(refund);
  AddFloatingText(refund.ToTextEx(false), GetPopupAnchor(pPlace ? static_cast<cObject*>(pPlace) : pBuilding));
  RemoveObject(pBuilding);
  qel::PlaySoundOnce("build_destroy");
  return pPlace;
}
