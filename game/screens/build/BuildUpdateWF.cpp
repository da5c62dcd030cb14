/*
 * Offers a standing building's upgrade and its removal as two buttons beside it and carries out
 * the one chosen. OnShow decides which buttons appear and places them; OnStep then keeps the price
 * text and the update button's ignore flag in line with the stock. OnChoice acts on a click,
 * either by placing a work order in the level or by taking the building down.
 */
#include "game/screens/build/BuildUpdateWF.h"

#include <algorithm>
#include <string>

#include "engine/gui/Ctrl.h"
#include "engine/gui/Window.h"
#include "game/level/MagicWidget.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/screens/build/MenuPlacement.h"
#include "game/shell/Middle.h"

namespace {

constexpr int kOrderValue = 1;  // the value of the orders the menus place
constexpr const char* kDestroyAchievement = "achieve_004";

cBuild* AsBuilding(cGameObject& target) {
  return target.GetType() == kTypeBuild ? static_cast<cBuild*>(&target) : nullptr;
}

}  // namespace

bool cBuildUpdateWF::OnCreate(qel::cWindow& window) {
  for (const char* pName : {"update", "img_update", "price", "destroy", "img_destroy"}) {
    if (window.GetControlIndex(pName) >= window.GetControlCount()) return ReportMissing(window, pName);
  }
  m_Update.Init(window, "update", "img_update", "price", "", {});
  m_Destroy.Init(window, "destroy", "img_destroy", "", "", {});
  return true;
}

// For a target that is not a building both buttons are hidden. Visibility is settled before
// placement, because PlaceUpgradeMenu centres "destroy" alone when "update" is hidden.
void cBuildUpdateWF::OnShow(qel::cWindow&, cGameObject& target) {
  const cBuild* pBuilding = AsBuilding(target);
  m_Update.Show(pBuilding && pBuilding->GetLevel() < pBuilding->GetMaxLevel());
  m_Destroy.Show(pBuilding && pBuilding->IsDestroyAllowed());
  const qel::tCtrlRect rcUpdate = m_Update.Button()->GetRect();
  const float fHalf = std::max(rcUpdate.m_fWidth, rcUpdate.m_fHeight) / 2.0f;
  int iLeft = 0, iRight = 0;
  GetVisibleRange(iLeft, iRight);
  const tUpgradePoints points = PlaceUpgradeMenu(target.GetFrameRect(), fHalf, m_Update.IsShown(), iLeft, iRight);
  m_Update.MoveTo(points.m_Update);
  m_Destroy.MoveTo(points.m_Destroy);
}

bool cBuildUpdateWF::CanUpdate(const cGameObject& target) const {
  return m_Update.IsShown() && g_pLevel && g_pLevel->HasResources(target.GetPrice());
}

// Answers true only when the ignore flag flips, so the base class refreshes the cursor on a change
// and not at each update.
bool cBuildUpdateWF::OnStep(cGameObject& target) {
  qel::cCtrl* pButton = m_Update.Button();
  const bool bIgnore = !CanUpdate(target);
  if (g_pLevel) m_Update.Label()->SetText(target.GetPrice().ToText(g_pLevel->GetStock()), 0);
  if (pButton->TestFlags(qel::kCtrlIgnored) == bIgnore) return false;
  pButton->Ignore(bIgnore);
  return true;
}

void cBuildUpdateWF::OnChoice(qel::cWindow&, cGameObject& target, uint32_t uControl) {
  cBuild* pBuilding = AsBuilding(target);
  if (!pBuilding || !g_pLevel) return;
  if (uControl == static_cast<uint32_t>(m_Update.Button()->GetId())) {
    // Judged again: the stock may have changed since the button was last set.
    if (CanUpdate(target)) g_pLevel->AddWorkOrder(pBuilding, kOrderValue, kTypeWorker);
  } else if (uControl == static_cast<uint32_t>(m_Destroy.Button()->GetId()) && m_Destroy.IsShown()) {
    Destroy(*pBuilding);
  }
}

// OnChoice has checked g_pLevel before this runs. The selection is cleared here because
// ClearsTargetOnRemoval answers false for this menu; after that the fading menu finds no target
// and OnStep no longer runs on the removed building.
void cBuildUpdateWF::Destroy(cBuild& building) {
  if (cBuildPlace* pPlace = g_pLevel->DestroyBuild(&building)) pPlace->SetStarted(false);
  g_pLevel->SetSelectedObject(nullptr);
  if (g_pMiddle) g_pMiddle->UnlockAchievement(kDestroyAchievement);
}

bool cBuildUpdateWF::IsOverButton(float x, float y) const { return m_Update.IsOver(x, y) || m_Destroy.IsOver(x, y); }
