// Named objects switched on or off group after group, buildings raised on build places, and
// buildings torn down to a build place with the last level's price given back.
#include <algorithm>

#include "engine/sound/Sound.h"
#include "game/level/LevelTypes.h"
#include "game/level/MagicWidget.h"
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

cGameObject* cMagicWidget::BuildOnPlace(cGameObject* pPlace, const std::string& sKind) {
  if (!pPlace) return nullptr;
  cObject* pNew = CreateObject(kTypeBuild, 0);
  if (!pNew) return nullptr;
  auto* pBuilding = static_cast<cGameObject*>(pNew);
  MoveToLayer(pBuilding, pPlace->GetLayer());
  pBuilding->SetKind(sKind);
  pBuilding->SetName(pPlace->GetName());
  pPlace->SetName("");
  const vec2 position = pPlace->GetPosition();
  pBuilding->SetPosition(position.x, position.y);
  AttachToRoad(pBuilding);
  // Stand-in until the buildings and build places are built: the building stands on a place, takes
  // the place's items (cBuild::AddItem), place and building link each other and the place is built over.
  return pBuilding;
}

cGameObject* cMagicWidget::DestroyBuild(cGameObject* pBuilding) {
  if (!pBuilding) return nullptr;
  // Stand-in until the buildings and build places are built: the building's own place, when it has
  // one, forgets it; otherwise a new place (146) is made at the building with its items.
  cObject* pNew = CreateObject(kTypeBuildPlace, 0);
  auto* pPlace = pNew ? static_cast<cGameObject*>(pNew) : nullptr;
  if (pPlace) {
    pPlace->SetKind("");
    const vec2 position = pBuilding->GetPosition();
    pPlace->SetPosition(position.x, position.y);
    AttachToRoad(pPlace);
    pPlace->SetName(pBuilding->GetName());
  }
  // Stand-in until the buildings are built: the level goes down by 1 and cBuild::ResetPrices makes the
  // price that of the level taken away.
  const cResources refund = pBuilding->GetPrice();
  AddResources(refund);
  AddFloatingText(refund.ToTextEx(false), GetPopupAnchor(pPlace ? static_cast<cObject*>(pPlace) : pBuilding));
  RemoveObject(pBuilding);
  qel::PlaySoundOnce("build_destroy");
  return pPlace;
}
