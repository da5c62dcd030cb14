/*
 * Fills a ring of five priced options around an empty place and turns a click on one into a
 * building with its work order. The first OnShow binds the controls and asks the prices; each
 * OnShow then applies the level's grants and moves the groups. OnStep and OnChoice both judge an
 * option through IsUsable, so a button's state and the outcome of its click follow one rule.
 */
#include "game/screens/build/BuildWF.h"

#include <cmath>
#include <string>

#include "engine/gui/Ctrl.h"
#include "engine/gui/Window.h"
#include "game/level/MagicWidget.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"

namespace {

constexpr float kAsideX = -1000.0f;  // where the building asked for its prices stands meanwhile
constexpr float kAsideY = -1000.0f;
constexpr int kOrderValue = 1;  // the value of the orders the menus place

// Option i owns bit i of the granted mask: a mask of 5 (binary 101) grants options 0 and 2,
// "sawmill" and "house".
int GrantedBit(int iOption) { return 1 << iOption; }

}  // namespace

// One temporary building takes each kind in turn and is asked its price, then leaves the level.
// Without a level or an object the prices stay as default-constructed.
std::array<cResources, kBuildOptionCount> cBuildWF::AskPrices() {
  std::array<cResources, kBuildOptionCount> aPrices;
  cObject* pObject = g_pLevel ? g_pLevel->CreateObject(kTypeBuild, 0) : nullptr;
  if (!pObject) return aPrices;
  auto* pBuilding = static_cast<cGameObject*>(pObject);
  pBuilding->SetPosition(kAsideX, kAsideY);
  for (size_t i = 0; i < kBuildOptions.size(); ++i) {
    pBuilding->SetKind(kBuildOptions[i].m_pKind);
    aPrices[i] = pBuilding->GetPrice();
  }
  g_pLevel->RemoveObject(pBuilding);
  return aPrices;
}

bool cBuildWF::OnCreate(qel::cWindow& window) {
  // The "lock_" image is not required here; a group without one simply has nothing to show for an
  // option that is not granted.
  for (const tBuildOption& option : kBuildOptions) {
    for (const char* pPrefix : {"bt_", "img_", "lb_"}) {
      const std::string sName = std::string(pPrefix) + option.m_pKind;
      if (window.GetControlIndex(sName) >= window.GetControlCount()) return ReportMissing(window, sName);
    }
  }
  return true;
}

void cBuildWF::OnShow(qel::cWindow& window, cGameObject& target) {
  // An empty first button marks the first showing. The groups are bound here and not in OnCreate
  // because the prices need a level, and OnShow runs only with a target taken from one.
  if (!m_aGroups[0].Button()) {
    const std::array<cResources, kBuildOptionCount> aPrices = AskPrices();
    for (size_t i = 0; i < kBuildOptions.size(); ++i) {
      const std::string sKind = kBuildOptions[i].m_pKind;
      m_aGroups[i].Init(window, "bt_" + sKind, "img_" + sKind, "lb_" + sKind, "lock_" + sKind, aPrices[i]);
    }
  }
  const int iGranted = g_pLevel ? g_pLevel->GetGrantedMask() : 0;
  for (int i = 0; i < kBuildOptionCount; ++i) {
    tMenuButtonGroup& group = m_aGroups[static_cast<size_t>(i)];
    group.m_bAvailable = (iGranted & GrantedBit(i)) != 0;
    // Showing the group in its present state swaps image and lock to match the new availability,
    // while a button that is hidden stays hidden.
    group.Show(group.IsShown());
  }
  const qel::tCtrlRect rcFirst = m_aGroups[0].Button()->GetRect();
  const float fDiagonal = std::hypot(rcFirst.m_fWidth, rcFirst.m_fHeight);
  int iLeft = 0, iRight = 0;
  GetVisibleRange(iLeft, iRight);
  const auto aPoints = PlaceBuildMenu(target.GetPosition(), fDiagonal, iLeft, iRight);
  for (size_t i = 0; i < m_aGroups.size(); ++i) m_aGroups[i].MoveTo(aPoints[i]);
}

bool cBuildWF::IsUsable(int iOption, cGameObject& target) const {
  if (!g_pLevel || (g_pLevel->GetGrantedMask() & GrantedBit(iOption)) == 0) return false;
  return target.CanSendUnit() == kSendOk && g_pLevel->HasResources(GetGroup(iOption).m_Price);
}

bool cBuildWF::OnStep(cGameObject& target) {
  bool bChanged = false;
  if (!m_aGroups[0].Button()) return false;  // not shown yet
  for (int i = 0; i < kBuildOptionCount; ++i) {
    const tMenuButtonGroup& group = GetGroup(i);
    qel::cCtrl* pButton = group.Button();
    const bool bIgnore = !IsUsable(i, target);
    if (pButton->TestFlags(qel::kCtrlIgnored) != bIgnore) {
      pButton->Ignore(bIgnore);
      bChanged = true;
    }
    if (qel::cCtrl* pLabel = group.Label())
      pLabel->SetText(group.m_bAvailable && g_pLevel ? group.m_Price.ToText(g_pLevel->GetStock()) : std::string(), 0);
  }
  return bChanged;
}

void cBuildWF::OnChoice(qel::cWindow&, cGameObject& target, uint32_t uControl) {
  // The type check is what permits the cast to cBuildPlace below.
  if (target.GetType() != kTypeBuildPlace || !g_pLevel) return;
  for (int i = 0; i < kBuildOptionCount; ++i) {
    const qel::cCtrl* pButton = GetGroup(i).Button();
    if (static_cast<uint32_t>(pButton->GetId()) != uControl) continue;
    // The choice is judged again: the stock may have changed since the buttons were last set.
    if (!IsUsable(i, target)) return;
    auto& place = static_cast<cBuildPlace&>(target);
    const tBuildOption& option = kBuildOptions[static_cast<size_t>(i)];
    // The building must exist before the order, which is placed on it and takes its service type
    // from it. If none is made, neither the place's items nor the orders change.
    cBuild* pBuilding = g_pLevel->BuildOnPlace(&place, option.m_pKind);
    if (!pBuilding) return;
    place.SetItemsKind(option.m_pProduct);
    g_pLevel->AddWorkOrder(pBuilding, kOrderValue, pBuilding->GetServiceType());
    return;
  }
}

bool cBuildWF::IsOverButton(float x, float y) const {
  for (const tMenuButtonGroup& group : m_aGroups) {
    if (group.IsOver(x, y)) return true;
  }
  return false;
}
